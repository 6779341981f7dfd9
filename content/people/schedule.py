"""Turns a day, written as a diary, into the schedule fields of a Profession row.

    "0700 home, 0800 work, 1300 Food, 1500 home, 1800 amenity, 2030 home, 2230 sleep"

Each entry lasts until the next, and the last until the first, so a day has no gaps. A word that is
not home, work, amenity or sleep is a kind of shop. A visit that ends early starts the next entry at
once, so an outing is best followed by home.
"""

FIELDS = {"sleep": "SleepTime", "home": "InHourseTime", "work": "WorkTime",
          "off_work": "OffWorkTime", "amenity": "OutPublicServiceTime"}
OUTING = "OutHouseTime"
OFF_WORK_MINUTES = 10  # The moment at the work exit, which is taken from the entry after work.


def _clock(minute):
    return f"{minute // 60 % 24:02}{minute % 60:02}"


def _entries(diary):
    written = [(int(time[:2]) * 60 + int(time[2:]), what)
               for time, what in map(str.split, diary.split(","))]
    entries = []
    for (_, before), (minute, what) in zip(written[-1:] + written, written):
        if before == "work":
            entries.append((minute, "off_work"))
            minute += OFF_WORK_MINUTES
        entries.append((minute, what))
    return sorted(entries)


def schedule_fields(diary):
    entries = _entries(diary)
    windows = {field: [] for field in (*FIELDS.values(), OUTING)}
    for (begin, what), (end, _) in zip(entries, entries[1:] + entries[:1]):
        windows[FIELDS.get(what, OUTING)].append(f"{_clock(begin)} {_clock(end)}")
    shops = [what for _, what in entries if what not in FIELDS]
    return {**{field: "|".join(spans) or "none" for field, spans in windows.items()},
            "OutHourseActWeight": shops, "NeedFacilityType": list(dict.fromkeys(shops))}
