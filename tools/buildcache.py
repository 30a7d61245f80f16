"""Content hashes for the resource build: what a source depends on, and what is installed.

A generator's key covers its own text and every module it imports from the library folders
(assets/lib, tools), followed through their imports in turn; a rendered picture's key is the SVG
text; a sheet's key is its frames. Equal key, equal output: the cached result is reused.
"""

import ast
import hashlib
import json
import os
import shutil


def digest(*parts):
    h = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        h.update(len(data).to_bytes(8, "little"))
        h.update(data)
    return h.hexdigest()[:32]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def file_digest(path):
    return digest(read(path))


def _imported_names(path):
    with open(path, "rb") as f:
        tree = ast.parse(f.read(), filename=path)
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            for alias in node.names:
                yield alias.name.split(".")[0]
        elif isinstance(node, ast.ImportFrom) and node.module and node.level == 0:
            yield node.module.split(".")[0]


class ImportScanner:
    """Finds the library modules a script depends on (directly or through other modules)."""

    def __init__(self, lib_dirs, data_dirs=None):
        self.lib_dirs = lib_dirs
        # Folders of data files a module reads ({"layout": ".../assets/layout"}): a script that
        # imports the module depends on every file there too.
        self.data_dirs = data_dirs or {}
        self._memo = {}

    def _resolve(self, name):
        for d in self.lib_dirs:
            for candidate in (os.path.join(d, name + ".py"), os.path.join(d, name, "__init__.py")):
                if os.path.isfile(candidate):
                    return candidate
        return None

    def dependencies(self, script):
        """Sorted paths of the library modules script imports, transitively (not script)."""
        seen, todo = set(), [script]
        while todo:
            path = todo.pop()
            if path not in self._memo:
                try:
                    names = set(_imported_names(path))
                except SyntaxError:
                    names = set()  # running the script reports the error with its location
                self._memo[path] = sorted(filter(None, map(self._resolve, names)))
            for dep in self._memo[path]:
                if dep not in seen and dep != script:
                    seen.add(dep)
                    todo.append(dep)
        return sorted(seen)

    def key(self, kind, script):
        parts = [kind, os.path.basename(script), read(script)]
        for dep in self.dependencies(script):
            parts += [os.path.basename(dep), read(dep)]
            folder = self.data_dirs.get(os.path.splitext(os.path.basename(dep))[0])
            for name in sorted(os.listdir(folder)) if folder and os.path.isdir(folder) else []:
                parts += [name, read(os.path.join(folder, name))]
        return digest(*parts)


class InstallState:
    """Which cached content each file of the resource folder holds, so an unchanged file is not
    copied again (its time stamp stays) and a file whose source is gone is removed."""

    def __init__(self, path):
        self.path = path
        try:
            with open(path) as f:
                self.files = json.load(f)
        except (OSError, ValueError):
            self.files = {}

    def install(self, out_dir, name, path, key, origin):
        """Copies path to out_dir/name unless it already holds that content; origin is the
        source the file comes from (kept when that source fails to build next time)."""
        dest = os.path.join(out_dir, name)
        known = self.files.get(name)
        if known and known["key"] == key and os.path.isfile(dest):
            st = os.stat(dest)
            if st.st_size == known["size"] and st.st_mtime_ns == known["mtime"]:
                known["origin"] = origin
                return False
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        tmp = dest + ".part"
        shutil.copyfile(path, tmp)
        os.replace(tmp, dest)
        st = os.stat(dest)
        self.files[name] = {"key": key, "size": st.st_size, "mtime": st.st_mtime_ns,
                            "origin": origin}
        return True

    def names_from(self, origins):
        return {n for n, f in self.files.items() if f.get("origin") in origins}

    def remove_except(self, out_dir, keep):
        """Deletes the files this build installed before that are no longer produced."""
        removed = []
        for name in sorted(set(self.files) - set(keep)):
            try:
                os.remove(os.path.join(out_dir, name))
            except FileNotFoundError:
                pass
            del self.files[name]
            removed.append(name)
        return removed

    def save(self):
        tmp = self.path + ".part"
        with open(tmp, "w") as f:
            json.dump(self.files, f, indent=0, sort_keys=True)
        os.replace(tmp, self.path)
