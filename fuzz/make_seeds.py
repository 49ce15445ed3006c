#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/ from a built program folder:
the head of every table file and small containers, pictures, articles, settings and score
files in the shapes the trainer writes. Run again only when a file format changes."""
import io
import pathlib
import shutil
import sys
import zipfile

program = pathlib.Path(sys.argv[1])
corpus = pathlib.Path(__file__).resolve().parent / "corpus"


def seed(target, name, data):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode("gbk"))


shutil.rmtree(corpus, ignore_errors=True)

# Tables: enciphered blocks stand alone, so any multiple of 8 bytes of a file is a table.
records = {"wb1": 5, "wb2": 18}
for table in ["wb1", "wb2", "wbzg", "wbOne", "wbs", "wbTwo", "wbMulti",
              "PYs", "PYOne", "PYTwo", "PYMulti"]:
    data = (program / f"{table}.dat").read_bytes()
    size = records.get(table, 8)
    target = f"table_{table.lower()}_fuzz"
    seed(target, "head", data[: size * (1200 // size)])
    seed(target, "one", data[:size])
    seed(target, "tail", data[-size * (400 // size):])

# The score file: two headers, then entries of nine fixed columns, CR LF after each line.
widths = [100, 20, 20, 20, 20, 20, 20, 40, 100]
def entry(*fields):
    return "".join(f.encode("gbk").ljust(w).decode("gbk") for f, w in zip(fields, widths)) + "\r\n"
head = "Quorvin score history\r\nuser / type / time / total / rate / errors / speed\r\n"
entries = [entry("abc", "一级简码", "0:0:30", "45字", "95.56%", "2", "90字/分",
                 "2026年12月9日13时5分 星期三", ""),
           entry("张三", "五笔文章", "0:1:0", "120字", "100.00%", "0", "120字/分",
                 "2026年12月10日8时0分 星期四", "第 3 篇:  春晓")]
seed("score_file_fuzz", "entries", head + "".join(entries))
seed("score_file_fuzz", "cut", head + entries[0] + entries[1][:150])
seed("score_file_fuzz", "cr", (head + "".join(entries)).replace("\r\n", "\r"))
seed("score_file_fuzz", "headers", head)

# Settings as the trainer writes them.
seed("settings_fuzz", "written", (program / "Quorvin.ini").read_bytes())
seed("settings_fuzz", "odd", "[Software]\nOrnvale\\Quorvin\\PlayWav=2147483647\n"
     "Ornvale\\Quorvin\\Users=abc;\\x5f20;\nOrnvale\\Quorvin\\Interval=-3\n".encode())

# Containers: a few small entries of the shipped libraries, stored and deflated.
small = io.BytesIO()
with zipfile.ZipFile(program / "wbrc1.dll") as gifs, zipfile.ZipFile(small, "w") as out:
    out.writestr("INFO/README", gifs.read("INFO/README"))
    out.writestr("GIF/MywbGIF1", gifs.read("GIF/MywbGIF1"), zipfile.ZIP_DEFLATED)
    out.writestr("GIF/MywbGIF2", gifs.read("GIF/MywbGIF2"), zipfile.ZIP_STORED)
    out.writestr("WAV/MyWAVabc", b"RIFF\x24\x00\x00\x00WAVEfmt ", zipfile.ZIP_DEFLATED)
    seed("gif_fuzz", "MywbGIF1", gifs.read("GIF/MywbGIF1"))
    seed("gif_fuzz", "MywbGIF2", gifs.read("GIF/MywbGIF2"))
seed("resource_library_fuzz", "small", small.getvalue())
empty = io.BytesIO()
zipfile.ZipFile(empty, "w").close()
seed("resource_library_fuzz", "empty", empty.getvalue())

# Articles: the first byte is the line width.
seed("article_fuzz", "gbk", b"\x2e" + "春眠不觉晓，处处闻啼鸟。\r\n夜来风雨声，花落知多少。\r\n".encode("gbk"))
seed("article_fuzz", "utf8", b"\x20\xef\xbb\xbf" + "Hello, 世界 — ½\r\nsecond line\n".encode())
seed("article_fuzz", "ascii", b"\x05" + b"The quick brown fox\r\n\r\njumps\0over")

# User lists: the stored text, a NUL, then operations.
seed("user_list_fuzz", "ops", "abc;张三;Tom;".encode("gbk") + b"\0aAnn\0d\x02l\x01d\x00a\xd5\xc5\0")
seed("user_list_fuzz", "stray", b"abc;;tail\0aX\0")
