// A battlefield of the game's own templates for the client's tests: both grounds and castles,
// a tent, cannons, a fire, a floor, a bridge and a raft, soldiers of every kind in both
// armies, and a play-screen band with a gauge and five buttons. It stands in for the game's
// stages in the renderer's tests; the scene loads with no game flow behind it.
#pragma once

#include <string>

namespace clienttest {

/// A soldier at (x, y) of its army's frame (the enemy army's frame is turned 180 degrees).
inline std::string Soldier(const std::string& templ, float x, float y) {
    // The pieces are joined into JSON text as they are, with no escaping, so the template name
    // must not contain quotes or backslashes. The turn of -90 degrees about x points the soldier's
    // own up axis at the camera, and z -0.01 lifts it just off the ground plane.
    return R"({"name": "S", "transform": {"position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(, -0.01], "scale": [0.3, 0.3, 0.3], "euler": [-90, 0, 0]},
           "template": "Prefabs/Soliders/)" +
           templ + R"("})";
}

// One of five buttons in a row, anchored to the bottom centre of its parent. Index 0 gives x -400,
// index 2 gives 0 and index 4 gives 400. At a width of 170 and a step of 200, neighbours stay 30
// units apart. The name carries the index, so the five names differ.
inline std::string Button(int index) {
    float x = -400 + 200 * index;
    return R"({"name": "Button)" + std::to_string(index) + R"(", "components": [
        {"type": "RectTransform", "settings": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
          "anchoredPosition": [)" +
           std::to_string(x) + R"(, 110], "sizeDelta": [170, 170]}},
        {"type": "Image", "settings": {"color": [0.96, 0.9, 0.7, 1], "sprite": "Round"}},
        {"type": "Button"}]})";
}

// Returns the whole scene as JSON text. The fixed parts are raw strings and the repeated ones are
// built first and put in between, so each built part must bring exactly the commas its place
// needs: a missing or trailing one makes the text invalid JSON.
inline std::string BattlefieldScene() {
    std::string own, enemy;
    const char* kinds[] = {"Infantry", "Archer", "Cavalry"};
    // Each army gets three rows of four, one row per kind, with x at -1.2, -0.4, 0.4 and 1.2.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) {
            // The player's rows stand at y -3.0, -2.3 and -1.6. Each soldier ends with a comma,
            // even the last, because the EnemyArmy object follows in the same list.
            own += Soldier(std::string("Own") + kinds[k] + "Solider", -1.2f + 0.8f * i,
                           -3.0f + 0.7f * k) +
                   ",";
            // Here the comma comes before each soldier but the first, since the list closes right
            // after the last one. The rows are at y -1.5, -2.2 and -2.9 in the army's own frame,
            // and the half turn of the parent brings them to 1.5, 2.2 and 2.9 in the world.
            enemy += std::string(k || i ? "," : "") +
                     Soldier(std::string("Enemy") + kinds[k] + "Solider", -1.2f + 0.8f * i,
                             -1.5f - 0.7f * k);
        }
    // The enemy soldiers are children of one turned object, so their places and facing both come
    // from the parent. The closing comma is needed because the Explosion object comes next.
    std::string soldiers = own + R"({"name": "EnemyArmy", "transform": {"euler": [0, 0, 180]},
        "children": [)" + enemy +
                           "]},";
    std::string buttons;
    for (int i = 0; i < 5; ++i) buttons += (i ? "," : "") + Button(i);
    // The camera stands at z -14, so a smaller z is nearer to it: the floor, bridge, raft and fire
    // at -0.02 lie in front of the ground at 0, and the explosion at -0.3 in front of them. The
    // Stroke object has a width and a colour but no points. The gauge's fill is 10 units smaller
    // than its back both ways, which leaves a dark rim, and its amount of 0.6 shows 534 of its 890
    // units.
    return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, -0.5, -14]},
   "components": [{"type": "Camera", "settings": {"fieldOfView": 60, "nearClipPlane": 0.3,
     "farClipPlane": 100, "backgroundColor": [0.3, 0.5, 0.8, 1]}}]},
  {"name": "OwnGround", "transform": {"position": [0, -3.75, 0]}, "template": "Prefabs/Structures/OwnGround"},
  {"name": "EnemyGround", "transform": {"position": [0, 3.75, 0]}, "template": "Prefabs/Structures/EnemyGround"},
  {"name": "OwnCastle", "transform": {"position": [0, -5.5, 0]}, "template": "Prefabs/Structures/OwnCastle"},
  {"name": "EnemyCastle", "transform": {"position": [0, 6.5, 0]}, "template": "Prefabs/Structures/EnemyCastle"},
  {"name": "Tent", "transform": {"position": [2, 4.5, 0]}, "template": "Prefabs/Structures/EnemyTent"},
  {"name": "Canon", "transform": {"position": [-2.2, -4.2, 0], "euler": [-90, 0, 0], "scale": [0.3, 0.3, 0.3]},
   "template": "Prefabs/Structures/OwnCanon"},
  {"name": "Floor", "transform": {"position": [1.5, -1.2, -0.02]}, "template": "Prefabs/Structures/MultipulFloor"},
  {"name": "Bridge", "transform": {"position": [-1.5, 0.3, -0.02]}, "template": "Prefabs/Structures/Bridge"},
  {"name": "Raft", "transform": {"position": [1.2, 0.3, -0.02]}, "template": "Prefabs/Structures/Raft"},
  {"name": "Fire", "transform": {"position": [-0.2, 0.6, -0.02]}, "template": "Prefabs/Structures/Burning"},
  )" + soldiers +
           R"(
  {"name": "Explosion", "transform": {"position": [0.6, 0.9, -0.3]}, "template": "Prefabs/Effects/ExplosionEffect"},
  {"name": "Stroke", "components": [{"type": "LineRenderer", "settings": {"startWidth": 0.08,
     "endWidth": 0.08, "numCapVertices": 4, "color": [0.1, 0.1, 0.12, 1]}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Band", "components": [
      {"type": "RectTransform", "settings": {"anchorMin": [0, 0], "anchorMax": [1, 0],
        "pivot": [0.5, 0], "sizeDelta": [0, 330]}},
      {"type": "Image", "settings": {"color": [0.15, 0.13, 0.2, 0.85], "raycastTarget": false}}],
     "children": [
      {"name": "GaugeBack", "components": [
        {"type": "RectTransform", "settings": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
          "anchoredPosition": [0, -40], "sizeDelta": [900, 44]}},
        {"type": "Image", "settings": {"color": [0.05, 0.05, 0.08, 1]}}]},
      {"name": "GaugeFill", "components": [
        {"type": "RectTransform", "settings": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
          "anchoredPosition": [0, -40], "sizeDelta": [890, 34]}},
        {"type": "Image", "settings": {"color": [0.2, 0.8, 1.0, 1], "type": "Filled",
          "fillMethod": "Horizontal", "fillAmount": 0.6}}]},
      {"name": "Title", "components": [
        {"type": "RectTransform", "settings": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
          "anchoredPosition": [0, 60], "sizeDelta": [900, 80]}},
        {"type": "Text", "settings": {"text": "ステージ 1", "fontSize": 56, "material": "Outline"}}]},
      )" + buttons +
           R"(]}]}
]})";
}

}  // namespace clienttest
