#include "content/drive/ParkingProps.h"

#include <array>

namespace content {

DressingMesh ParkingProps::CarBody() {
    DressingMesh mesh;
    // Lower body with a sloping bonnet and boot, and the roof over the glazing.
    mesh.Hexa({glm::vec3(-0.95f, 0.28f, -2.15f), glm::vec3(0.95f, 0.28f, -2.15f),
               glm::vec3(-0.93f, 0.86f, -2.05f), glm::vec3(0.93f, 0.86f, -2.05f),
               glm::vec3(-0.95f, 0.28f, 2.15f), glm::vec3(0.95f, 0.28f, 2.15f), glm::vec3(-0.93f, 0.8f, 2.0f),
               glm::vec3(0.93f, 0.8f, 2.0f)});
    mesh.Box({0.0f, 1.36f, -0.35f}, {1.5f, 0.07f, 1.35f});
    return mesh;
}

DressingMesh ParkingProps::CarDark() {
    DressingMesh mesh;
    mesh.Hexa({glm::vec3(-0.9f, 0.86f, -1.35f), glm::vec3(0.9f, 0.86f, -1.35f),
               glm::vec3(-0.74f, 1.34f, -1.02f), glm::vec3(0.74f, 1.34f, -1.02f),
               glm::vec3(-0.9f, 0.86f, 1.0f), glm::vec3(0.9f, 0.86f, 1.0f), glm::vec3(-0.74f, 1.34f, 0.32f),
               glm::vec3(0.74f, 1.34f, 0.32f)});
    for (float z : {-1.35f, 1.35f})
        for (float x : {-0.83f, 0.83f}) mesh.Box({x, 0.32f, z}, {0.24f, 0.64f, 0.64f});
    // The bumpers are the ends of the car: as long as the box a touch is counted on.
    for (float z : {-2.16f, 2.16f}) mesh.Box({0.0f, 0.42f, z}, {1.86f, 0.2f, 0.08f});
    return mesh;
}

DressingMesh ParkingProps::Cone() {
    DressingMesh mesh;
    mesh.Box({0.0f, 0.025f, 0.0f}, {0.4f, 0.05f, 0.4f});
    mesh.Tube({0.0f, 0.05f, 0.0f}, {0.0f, 0.7f, 0.0f}, 0.17f, 0.03f, 10);
    return mesh;
}

DressingMesh ParkingProps::ConeBand() {
    DressingMesh mesh;
    mesh.Tube({0.0f, 0.32f, 0.0f}, {0.0f, 0.45f, 0.0f}, 0.118f, 0.096f, 10);
    return mesh;
}

DressingMesh ParkingProps::Stripes(glm::vec3 size, float pitch) {
    DressingMesh mesh;
    const bool alongX = size.x >= size.z;
    const float length = alongX ? size.x : size.z, depth = (alongX ? size.z : size.x) + 0.02f;
    // An odd pattern centred on the length, so both ends show the same margin of the base colour.
    const int bands = static_cast<int>(length / (2.0f * pitch));
    const float first = -pitch * static_cast<float>(bands - 1);
    for (int k = 0; k < bands; ++k) {
        const float at = first + 2.0f * pitch * static_cast<float>(k);
        const glm::vec3 centre = alongX ? glm::vec3(at, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, at);
        mesh.Box(centre,
                 alongX ? glm::vec3(pitch, size.y * 0.9f, depth) : glm::vec3(depth, size.y * 0.9f, pitch));
    }
    return mesh;
}

DressingMesh ParkingProps::Arrow() {
    DressingMesh mesh;
    mesh.Box({0.0f, 0.45f, 0.0f}, {0.25f, 0.9f, 0.25f});
    mesh.Tube({0.0f, 0.0f, 0.0f}, {0.0f, -0.7f, 0.0f}, 0.45f, 0.0f, 4);
    return mesh;
}

}  // namespace content
