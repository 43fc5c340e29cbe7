"""Rewrites a PNG with only the chunks needed to draw it and its pixel data compressed at zlib's best."""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Everything else (time stamps, text, background colour, gamma) is left out so outputs
# depend on the pixels alone.
KEPT = {b"IHDR", b"PLTE", b"tRNS"}


class PngError(Exception):
    pass


def chunks(data):
    if not data.startswith(SIGNATURE):
        raise PngError("not a PNG file")
    offset = len(SIGNATURE)
    while offset < len(data):
        if offset + 8 > len(data):
            raise PngError("truncated chunk header")
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        if len(body) != length:
            raise PngError(f"truncated {kind.decode(errors='replace')} chunk")
        yield kind, body
        offset += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def size(data):
    for kind, body in chunks(data):
        if kind == b"IHDR":
            return struct.unpack(">II", body[:8])
    raise PngError("no IHDR chunk")


def minimise(data):
    kept, pixels = [], []
    for kind, body in chunks(data):
        if kind == b"IDAT":
            pixels.append(body)
        elif kind in KEPT:
            kept.append(chunk(kind, body))
    if not pixels:
        raise PngError("no IDAT chunk")
    packed = zlib.compress(zlib.decompress(b"".join(pixels)), 9)
    return SIGNATURE + b"".join(kept) + chunk(b"IDAT", packed) + chunk(b"IEND", b"")
