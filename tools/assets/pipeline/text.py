"""Reading the small line-based recipe files: comments and blank lines drop out."""
import re

# A comment starts with "#" at the start of a line or after a space, so sharps like C#4 stay notes.
COMMENT = re.compile(r"(?:^|\s)#")


def lines(text):
    """(line number, line without comment) for every line that says something."""
    for number, raw in enumerate(text.splitlines(), 1):
        line = COMMENT.split(raw, 1)[0].strip()
        if line:
            yield number, line


class RecipeError(Exception):
    pass


def each_line(text, origin, handle):
    """Calls handle(words, line) for every line that says something; errors name the file and line."""
    for number, line in lines(text):
        try:
            handle(line.split(), line)
        except (IndexError, ValueError) as error:
            raise RecipeError(f"{origin}:{number}: malformed line ({error})") from None
        except RecipeError as error:
            raise RecipeError(f"{origin}:{number}: {error}") from None
