"""Word error rate of what a recogniser heard against what was said."""


def errors(said, heard, same, excepted):
    """The fewest substitutions, deletions and insertions that turn said into heard, words being
    equal when same(a, b) holds. An excepted said word matches whatever was heard in its place:
    nothing, or any run of words."""
    # costs[j]: errors between the said words so far and the first j heard words
    costs = list(range(len(heard) + 1))
    for word in said:
        if word in excepted:
            # its row: the best of any earlier column, nothing more
            best, row = costs[0], [costs[0]]
            for j in range(1, len(heard) + 1):
                best = min(best, costs[j])
                row.append(best)
        else:
            row = [costs[0] + 1]
            for j, other in enumerate(heard, 1):
                row.append(min(costs[j] + 1, row[j - 1] + 1, costs[j - 1] + (not same(word, other))))
        costs = row
    return costs[-1]
