#!/usr/bin/env python3
"""Serves the web build's page to this machine only: the page, its script, its WebAssembly and
its data and its worker from the build folder, nothing else.

    serve.py BUILD_DIR [--port N]   (port 0: any free port)

Prints "Rex Clinic: http://127.0.0.1:PORT/" once it listens.
"""
import argparse
import http.server
import os
import sys

PAGE_FILES = {
    "index.html": "text/html; charset=utf-8",
    "index.js": "text/javascript; charset=utf-8",
    "index.wasm": "application/wasm",
    "index.data": "application/octet-stream",
    "index.worker.js": "text/javascript; charset=utf-8",
}


def handler_for(folder):
    class PageHandler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_page(with_body=True)

        def do_HEAD(self):
            self.send_page(with_body=False)

        def send_page(self, with_body):
            name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
            if name not in PAGE_FILES:
                self.send_error(404)
                return
            try:
                with open(os.path.join(folder, name), "rb") as f:
                    body = f.read()
            except OSError:
                self.send_error(404, "not built yet: scripts/web.sh --no-serve")
                return
            self.send_response(200)
            self.send_header("Content-Type", PAGE_FILES[name])
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            # Cross-origin isolated, so that the game's threads (web workers) share its memory.
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.end_headers()
            if with_body:
                self.wfile.write(body)

        def log_message(self, fmt, *args):
            sys.stderr.write("serve: " + (fmt % args) + "\n")

    return PageHandler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8136)
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler_for(args.folder))
    print(f"Rex Clinic: http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
