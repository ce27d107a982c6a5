"""Reading a printed sheet's small month grids back, as a reader reads them: the title,
the row of weekday names, and a row for each week with its days under their weekdays and
its week number first; and what they must show, from Python's calendar."""

import calendar
import re
import unicodedata


def squeezed(text):
    return re.sub(r"\s+", "", unicodedata.normalize("NFKC", text))


def middle(word):
    return ((word[0] + word[2]) / 2, (word[1] + word[3]) / 2)


def find_title(words, title, taken=()):
    """The words, left to right on one line, that spell `title`; None if none do."""
    wanted = squeezed(title)
    for start in sorted(words, key=lambda w: (w[1], w[0])):
        if start in taken or not wanted.startswith(squeezed(start[4])):
            continue
        line = sorted((w for w in words if w not in taken and w[0] >= start[0] and
                       abs(middle(w)[1] - middle(start)[1]) < (start[3] - start[1]) / 2),
                      key=lambda w: w[0])
        spelled, used = "", []
        for word in line:
            spelled += squeezed(word[4])
            used.append(word)
            if spelled == wanted:
                return used
            if not wanted.startswith(spelled):
                break
    return None


def rows_of(words):
    """Words grouped into rows by their middles, top to bottom, each row left to right."""
    rows = []
    for word in sorted(words, key=lambda w: middle(w)[1]):
        # The tallest tells: the ink of 一 or 二 is a stroke or two.
        height = max([word[3] - word[1]] + [w[3] - w[1] for w in rows[-1]]) if rows else 0
        centre = (min(w[1] for w in rows[-1]) + max(w[3] for w in rows[-1])) / 2 if rows else 0
        if rows and abs(middle(word)[1] - centre) < height / 2:
            rows[-1].append(word)
        else:
            rows.append([word])
    return [sorted(row, key=lambda w: w[0]) for row in rows]


def alike(seen, wanted):
    """Whether a text read back is the one wanted: Firefox's text layer gives some CJK
    letters it draws as U+FFFD (四, 五 and 六 of Noto Sans CJK), which stands for any
    letter that is not ASCII."""
    return len(seen) == len(wanted) and all(
        a == b or (a == "\ufffd" and ord(b) > 0x7F) for a, b in zip(seen, wanted))


def split_merged(words, wanted):
    """The words of a row whose texts run together, as a PDF's text layer may give names
    set close (ideographs, or names wider than their cells), split where the texts
    `wanted` part, each part's box its share of the word's."""
    result, names = [], [squeezed(n) for n in wanted]
    at = 0
    for word in words:
        text, parts, start = squeezed(word[4]), [], at
        while text and at < len(names) and alike(text[:len(names[at])], names[at]):
            parts.append(names[at])
            text = text[len(names[at]):]
            at += 1
        if text or len(parts) < 2:
            result.append(word)
            if text:
                at = start
            continue
        total, x = sum(len(p) for p in parts), word[0]
        for part in parts:
            width = (word[2] - word[0]) * len(part) / total
            result.append((x, word[1], x + width, word[3], part) + tuple(word[5:]))
            x += width
    return result


def expected_rows(year, month, week_start):
    """Each week's days from `week_start` (datetime's numbering: 0 = Monday), 0 for none."""
    return calendar.Calendar(firstweekday=week_start).monthdayscalendar(year, month)


def check_grid(words, bold, title, year, month, week_start, week_numbers, weekend,
               weekday_names, week_number, day_off=lambda date: False):
    """What is wrong with the grid of `month` of `year` made of `words` (its title left
    out): `bold` says which words are bold; `weekend` holds datetime's weekdays; the names
    the columns must have from `week_start` on; week_number(date, start) the rule;
    day_off(date) whether a day is a holiday, in bold as the weekend."""
    import datetime
    problems = []
    rows = rows_of(words)
    if not rows:
        return [f"{title}: no grid"]
    wanted_names = [weekday_names[(week_start + k) % 7] for k in range(7)]
    names = split_merged(rows[0], wanted_names)
    seen_names = [squeezed(w[4]) for w in names]
    if len(seen_names) != 7 or not all(alike(a, squeezed(b))
                                       for a, b in zip(seen_names, wanted_names)):
        return [f"{title}: weekday names {seen_names}, not {wanted_names}"]
    centres = [middle(w)[0] for w in names]
    cell = (centres[-1] - centres[0]) / 6
    for k, word in enumerate(names):
        marked = (week_start + k) % 7 in weekend
        # A PDF's text layer does not always tell an ideograph's weight (Chromium's
        # small CJK type): the days' digits are checked for it.
        if not any(ord(c) >= 0x2E80 for c in word[4]) and bold(word) != marked:
            problems.append(f"{title}: the name {word[4]!r} {'not ' if marked else ''}in bold")
    wanted = expected_rows(year, month, week_start)
    if len(rows) - 1 != len(wanted):
        return problems + [f"{title}: {len(rows) - 1} weeks, not {len(wanted)}"]
    for row, days in zip(rows[1:], wanted):
        first = next(d for d in days if d)
        if week_numbers:
            label = [w for w in row if middle(w)[0] < centres[0] - cell / 2]
            number = week_number(datetime.date(year, month, first), week_start)
            if [w[4] for w in label] != [str(number)]:
                problems.append(f"{title}: the week of {first} is {[w[4] for w in label]}, "
                                f"not {number}")
            row = [w for w in row if w not in label]
        placed = {}
        for word in row:
            column = min(range(7), key=lambda c: abs(centres[c] - middle(word)[0]))
            if abs(centres[column] - middle(word)[0]) > cell / 2:
                problems.append(f"{title}: {word[4]!r} between columns")
            placed[column] = word
        want = {c: d for c, d in enumerate(days) if d}
        if {c: w[4] for c, w in placed.items()} != {c: str(d) for c, d in want.items()}:
            problems.append(f"{title}: the week of {first} reads "
                            f"{[placed[c][4] if c in placed else '' for c in range(7)]}")
            continue
        for column, word in placed.items():
            weekday = (week_start + column) % 7
            marked = weekday in weekend or day_off(datetime.date(year, month, int(word[4])))
            if bold(word) != marked:
                problems.append(f"{title}: {word[4]} {'not ' if marked else ''}in bold")
    return problems
