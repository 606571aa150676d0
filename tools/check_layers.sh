#!/usr/bin/env bash
# The layers are one-way: the game's rules and the content reach the platform only through the engine.
# Fails when game/ or content/ include SDL, OpenGL, ImGui, Bullet, ENet, curl, sqlite or the frontend,
# or when engine/ includes the game, the content or the frontend.
root=${1:-$(dirname "$0")/..}
status=0
bad='#[[:space:]]*include[[:space:]]*[<"](SDL|GL/|imgui|backends/|btBullet|Bullet|BulletCollision|BulletDynamics|LinearMath|enet/|curl/|sqlite3|httplib|frontend/|server/)'
if hits=$(grep -rnE "$bad" "$root/game" "$root/content" 2>/dev/null); then
  echo "game/ and content/ must not include platform libraries:"; echo "$hits"; status=1
fi
if hits=$(grep -rnE '#[[:space:]]*include[[:space:]]*"(game|content|frontend|server)/' "$root/engine" 2>/dev/null); then
  echo "engine/ must not include game, content, frontend or server code:"; echo "$hits"; status=1
fi
if hits=$(grep -rnE '#[[:space:]]*include[[:space:]]*"(engine|game|content|frontend)/' "$root/server" 2>/dev/null); then
  echo "server/ must not include the engine or the game:"; echo "$hits"; status=1
fi
[ $status -eq 0 ] && echo "layers ok"
exit $status
