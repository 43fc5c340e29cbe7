"""The scene step of tools/assets/regenerate: every builder script tools/assets/scenes/<search
folder>/<path>.py defines build() -> Scene and becomes assets/<search folder>/<path>.csb; the
pictures its builders draw become PNGs beside the other assets."""
import importlib.util
from pathlib import Path

SCENES = Path(__file__).resolve().parents[1]


def builder_scripts(search_folders):
    for folder in search_folders:
        yield from sorted((SCENES / folder).rglob("*.py"))


def load_scene(script):
    name = "scene_builder_" + "_".join(script.relative_to(SCENES).with_suffix("").parts)
    spec = importlib.util.spec_from_file_location(name, script)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    if not hasattr(module, "build"):
        raise RuntimeError(f"{script.relative_to(SCENES.parent)}: no build() function")
    return module.build()


def tasks(search_folders, render_picture):
    """(output, make) pairs: each scene file, and each drawn picture once (scenes that share a
    picture must draw it alike). render_picture(picture, origin) gives a Picture's PNG bytes."""
    drawn = {}
    for script in builder_scripts(search_folders):
        origin = script.relative_to(SCENES.parent).as_posix()
        try:
            scene = load_scene(script)
            text = scene.text()
        except (KeyError, ValueError) as error:
            raise RuntimeError(f"{origin}: {error}") from None
        yield script.relative_to(SCENES).with_suffix(".csb").as_posix(), lambda text=text: text.encode()
        for picture in scene.pictures():
            if picture.output in drawn:
                if drawn[picture.output] != picture:
                    raise RuntimeError(f"{origin}: draws {picture.output} unlike another scene does")
                continue
            drawn[picture.output] = picture
            yield picture.output, lambda picture=picture, origin=origin: render_picture(picture, origin)
