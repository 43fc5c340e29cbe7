#!/usr/bin/env python3
"""Serves the sample promotion feeds and pictures on loopback, so the promotion screens can be seen.

Feed files (.txt, .xml) may name the server as {{HOST}}; it is replaced by the host and port the
request was sent to, so picture addresses in the feeds point back at this server.
"""

import argparse
import functools
import http.server
import pathlib
import sys

SAMPLES = pathlib.Path(__file__).resolve().parent / "samples"
TEMPLATED_SUFFIXES = {".txt", ".xml"}


class PromoHandler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.suffix in TEMPLATED_SUFFIXES and path.is_file():
            self.send_feed(path)
        else:
            super().do_GET()

    def send_feed(self, path):
        host = self.headers.get("Host") or "%s:%d" % self.server.server_address[:2]
        body = path.read_bytes().replace(b"{{HOST}}", host.encode("ascii", "replace"))
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8765, help="port on 127.0.0.1 (0 picks a free one)")
    parser.add_argument("--root", type=pathlib.Path, default=SAMPLES, help="folder to serve")
    args = parser.parse_args()

    handler = functools.partial(PromoHandler, directory=str(args.root))
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        host, port = server.server_address[:2]
        print("serving %s on http://%s:%d (run the game with --promo-host %s:%d)"
              % (args.root, host, port, host, port), flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
