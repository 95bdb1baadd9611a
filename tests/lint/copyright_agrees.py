# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""debian/copyright says of every file what REUSE says of it: for each file that `reuse spdx` lists,
the paragraph of debian/copyright that covers the file names the same licence, and copyright
holders that REUSE names too.

Usage: copyright_agrees.py SOURCE_DIR
"""

import subprocess
import sys

from debian.copyright import Copyright


def reuse_files(source_dir):
    """Each file's path, licences and copyright lines, as `reuse spdx` reports them."""
    report = subprocess.run(["reuse", "--root", source_dir, "spdx"], check=True, capture_output=True,
                            text=True).stdout
    files = {}
    for block in report.split("\n\n"):
        fields = [line.split(": ", 1) for line in block.splitlines() if ": " in line]
        names = [value for key, value in fields if key == "FileName"]
        if names:
            files[names[0].removeprefix("./")] = (
                {value for key, value in fields if key == "LicenseInfoInFile"},
                " ".join(value for key, value in fields if key == "FileCopyrightText"),
            )
    return files


def main(source_dir):
    with open(f"{source_dir}/debian/copyright", encoding="utf-8") as stream:
        copyright = Copyright(stream)
    disagreements = []
    files = reuse_files(source_dir)
    for path, (licences, holders) in sorted(files.items()):
        paragraph = copyright.find_files_paragraph(path)
        if paragraph is None:
            disagreements.append(f"{path}: no paragraph of debian/copyright covers it")
            continue
        if {paragraph.license.synopsis} != licences:
            disagreements.append(f"{path}: REUSE says {sorted(licences)}, debian/copyright "
                                 f"{paragraph.license.synopsis}")
        for holder in paragraph.copyright.splitlines():
            if holder.strip() not in holders:
                disagreements.append(f"{path}: debian/copyright names '{holder}', REUSE {holders}")
    if disagreements:
        print("FAIL: debian/copyright and REUSE disagree:\n" + "\n".join(disagreements), file=sys.stderr)
        return 1
    print(f"ok: debian/copyright agrees with REUSE on all {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
