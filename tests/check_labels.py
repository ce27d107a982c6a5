#!/usr/bin/env python3
"""check_labels.py CTEST BUILD_DIR: every test of the build tree carries exactly one of the
labels that docs/testing.md names, so that `ctest -L` with each of them runs the whole suite
once. Reads what CTest itself lists (`--show-only=json-v1`)."""
import json
import subprocess
import sys

LABELS = {"unit", "end-to-end", "browser", "package", "windows-desktop", "fuzz"}


def main():
    ctest, build_dir = sys.argv[1:3]
    listed = subprocess.run([ctest, "--test-dir", build_dir, "--show-only=json-v1"],
                            check=True, capture_output=True, text=True).stdout
    tests = json.loads(listed)["tests"]
    wrong = []
    for test in tests:
        labels = [label for prop in test.get("properties", []) if prop["name"] == "LABELS"
                  for label in prop["value"]]
        if len(labels) != 1 or labels[0] not in LABELS:
            wrong.append(f"{test['name']}: {labels or 'no label'}")
    if not tests:
        wrong.append("CTest listed no tests")
    for line in wrong:
        print(line)
    print(f"{len(tests)} tests, {len(wrong)} without one label of {sorted(LABELS)}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
