# The package build makes only what the package ships: configured as
# build-package.sh does, every program and library its build would compile is
# an installed program or goes into one.
# Usage: package_build.py CMAKE SOURCE_DIR SCRATCH_DIR
import glob
import json
import os
import shutil
import subprocess
import sys

cmake, source, build = sys.argv[1:4]
shutil.rmtree(build, ignore_errors=True)
query = os.path.join(build, ".cmake", "api", "v1", "query")
os.makedirs(query)
open(os.path.join(query, "codemodel-v2"), "w").close()
configure = subprocess.run(
    [cmake, "-S", source, "-B", build, "-C", os.path.join(source, "packaging", "package-build.cmake"),
     "-DCMAKE_PROJECT_HledaniMaxima_INCLUDE=" + os.path.join(os.path.dirname(os.path.abspath(__file__)), "built_targets.cmake")],
    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
if configure.returncode != 0:
    print(configure.stdout)
    sys.exit("FAIL: the package build does not configure")

reply = os.path.join(build, ".cmake", "api", "v1", "reply")
index = json.load(open(glob.glob(os.path.join(reply, "index-*.json"))[0]))
codemodel = json.load(open(os.path.join(reply, index["reply"]["codemodel-v2"]["jsonFile"])))
targets = {}
for entry in codemodel["configurations"][0]["targets"]:
    targets[entry["id"]] = json.load(open(os.path.join(reply, entry["jsonFile"])))

# What the installed targets need, and what that needs in turn.
needed = [id for id, target in targets.items() if "install" in target]
reached = set()
while needed:
    id = needed.pop()
    if id not in reached:
        reached.add(id)
        needed += [dependency["id"] for dependency in targets[id].get("dependencies", [])]

# What its default build makes, as built_targets.cmake found it.
built = set(open(os.path.join(build, "built-targets.txt")).read().split())

kinds = ("EXECUTABLE", "STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY")
compiled = {id for id, target in targets.items() if target["type"] in kinds and target["name"] in built}
shipped = sorted(targets[id]["name"] for id in compiled & reached)
extra = sorted(targets[id]["name"] for id in compiled - reached)
if not shipped:
    sys.exit("FAIL: the package build compiles nothing it ships")
print("compiled for the package: " + ", ".join(shipped))
if extra:
    sys.exit("FAIL: the package build also compiles what it does not ship: " + ", ".join(extra))
