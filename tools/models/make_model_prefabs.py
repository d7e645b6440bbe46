#!/usr/bin/env python3
"""Writes the food and character model prefabs under assets/Prefabs.

The names come from src/app/Define.h, so the prefabs always match the tables the game loads
them by. Each prefab keeps its look in one child, "Model", which nests the look from Prefabs/Models.
Run from anywhere: tools/models/make_model_prefabs.py
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFINE = ROOT / "src" / "app" / "Define.h"
PREFABS = ROOT / "assets" / "Prefabs"


def names_of(table):
    text = DEFINE.read_text()
    body = re.search(table + r"\s*=\s*\{(.*?)\};", text, re.S).group(1)
    return re.findall(r'"([^"]+)"', body)


def food(name):
    return {"name": name, "children": [{"prefab": "Prefabs/Models/Foods/" + name, "name": "Model"}]}


def character(name):
    # The animator takes the run's triggers ("new_run", "fly", ...) for the model's poses.
    # The model stands on its feet; centred on the ball it rolls with it.
    model = {"prefab": "Prefabs/Models/Chara/" + name, "name": "Model", "position": [0, -0.5, 0]}
    return {"name": name, "components": [{"type": "ModelAnimator"}], "children": [model]}


def ragdoll(name):
    # A limp body that falls on its own once the ball has gone over the edge.
    return {
        "name": name + "_ragdoll",
        "children": [{
            "name": "Body",
            "components": [
                {"type": "Rigidbody", "mass": 1.0},
                {"type": "CapsuleCollider", "radius": 0.25, "height": 0.9, "direction": 1},
            ],
            "children": [{"prefab": "Prefabs/Models/Chara/" + name + "_ragdoll", "name": "Model", "position": [0, -0.5, 0]}],
        }],
    }


def write(path, prefab):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(prefab, indent=2) + "\n")


def main():
    for name in names_of("FoodPrefabsName"):
        write(PREFABS / "Foods" / (name + ".json"), food(name))
    for name in names_of("PlayerPrefabName"):
        write(PREFABS / "Chara" / (name + ".json"), character(name))
        write(PREFABS / "Chara" / (name + "_ragdoll.json"), ragdoll(name))


if __name__ == "__main__":
    main()
