#!/usr/bin/env python3
"""fill_history.py FILE RESULTS: adds RESULTS score lines of user abc to the score file FILE,
as the trainer writes them (nine GBK columns padded with spaces, CR LF)."""
import sys

WIDTHS = [100, 20, 20, 20, 20, 20, 20, 40, 100]


def main() -> None:
    path, count = sys.argv[1], int(sys.argv[2])
    with open(path, "ab") as out:
        for i in range(count):
            fields = ["abc", "英文(大)", "0:1:0", f"{i}字", "98.33%", "2", "120字/分",
                      "2026年12月9日13时5分 星期三", ""]
            out.write(b"".join(f.encode("gbk").ljust(w, b" ")
                               for f, w in zip(fields, WIDTHS)) + b"\r\n")


if __name__ == "__main__":
    main()
