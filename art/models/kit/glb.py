"""Writes a node tree as binary glTF, whose x axis runs opposite to the game's."""

import json
import struct

import numpy as np

from common import steady

FLOAT, UNSIGNED_SHORT = 5126, 5123
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


class _Document:
    def __init__(self):
        self.binary = b""
        self.lists = {name: [] for name in ("nodes", "meshes", "materials", "accessors", "bufferViews")}

    def add(self, name, entry):
        self.lists[name].append(entry)
        return len(self.lists[name]) - 1

    def accessor(self, values, **extra):
        is_index = values.ndim == 1
        data = values.astype("<u2" if is_index else "<f4").tobytes()
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data),
                "target": INDEX_BUFFER if is_index else VERTEX_BUFFER}
        self.binary += data + bytes(-len(data) % 4)
        return self.add("accessors", {
            "bufferView": self.add("bufferViews", view), "count": len(values),
            "componentType": UNSIGNED_SHORT if is_index else FLOAT,
            "type": "SCALAR" if is_index else f"VEC{values.shape[1]}", **extra})

    def material(self, name):
        entry = {"name": name}
        known = self.lists["materials"]
        return known.index(entry) if entry in known else self.add("materials", entry)

    def mesh(self, node):
        mesh = node.mesh.mirrored()
        columns = [mesh.points, np.repeat(mesh.normals[:, None], 3, axis=1), mesh.colours]
        if mesh.uvs is not None:
            columns.append(mesh.uvs)
        # Rounding welds corners and keeps the bytes the same from one machine to the next.
        corners = steady(np.concatenate(columns, axis=2).reshape(len(mesh) * 3, -1), 5).astype("f4")
        vertices, indices = np.unique(corners, axis=0, return_inverse=True)
        positions = vertices[:, :3]
        attributes = {
            "POSITION": self.accessor(positions, min=positions.min(0).tolist(), max=positions.max(0).tolist()),
            "NORMAL": self.accessor(vertices[:, 3:6]),
            "COLOR_0": self.accessor(vertices[:, 6:9])}
        if mesh.uvs is not None:
            attributes["TEXCOORD_0"] = self.accessor(vertices[:, 9:])
        primitive = {"attributes": attributes, "indices": self.accessor(indices.ravel()),
                     "material": self.material(node.material)}
        return self.add("meshes", {"name": node.name, "primitives": [primitive]})

    def node(self, node):
        entry = {"name": node.name}
        index = self.add("nodes", entry)
        if any(node.position):
            entry["translation"] = steady(np.multiply(node.position, (-1, 1, 1)), 5).tolist()
        if node.mesh is not None:
            entry["mesh"] = self.mesh(node)
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        return index


def _chunk(kind, data):
    return struct.pack("<I4s", len(data), kind) + data


def encode(root):
    document = _Document()
    scene = {"nodes": [document.node(root)]}
    description = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [scene], **document.lists,
                   "buffers": [{"byteLength": len(document.binary)}]}
    text = json.dumps(description, separators=(",", ":")).encode()
    body = _chunk(b"JSON", text + b" " * (-len(text) % 4)) + _chunk(b"BIN\0", document.binary)
    return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body
