#include "content/mountain/MountainRoad.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "content/DataFields.h"

namespace content {
namespace {

using nlohmann::json;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

glm::vec2 Vec2(const json& entry, const char* key, double lo, double hi) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        throw data::BadEntry{std::string("\"") + key + "\" must be a list of two numbers"};
    glm::vec2 v((*it)[0].get<float>(), (*it)[1].get<float>());
    for (float c : {v.x, v.y})
        if (!(c >= lo && c <= hi))
            throw data::BadEntry{std::string("\"") + key + "\" must lie within " + data::Number(lo) + " .. " +
                                 data::Number(hi)};
    return v;
}

MountainRoad::Area ReadArea(const json& entry, bool withHeight) {
    MountainRoad::Area area;
    area.at = Vec2(entry, "at", -20000, 20000);
    area.size = Vec2(entry, "size", 1, 20000);
    if (withHeight) area.height = data::Float(entry, "height", 1, 5000);
    return area;
}

std::vector<float> Distances(const json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_array())
        throw data::BadEntry{std::string("\"") + key + "\" must be a list"};
    std::vector<float> out;
    for (const json& d : *it) {
        if (!d.is_number() || d.get<double>() < 0 || d.get<double>() > 1e6)
            throw data::BadEntry{std::string("\"") + key + "\" must hold distances in metres"};
        out.push_back(d.get<float>());
    }
    return out;
}

template <class F>
void Entry(const std::string& where, F&& read) {
    try {
        read();
    } catch (const data::BadEntry& bad) {
        throw data::BadEntry{where + ": " + bad.message};
    }
}

}  // namespace

engine::Result<MountainRoad> MountainRoad::Parse(std::string_view text) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return engine::Result<MountainRoad>::Fail("road.json: not a JSON object");
    MountainRoad m;
    try {
        Entry("road", [&] {
            const json& road = data::Object(root, "road");
            m.width = data::Float(road, "width", 4, 30);
            m.start = Vec2(road, "start", -20000, 20000);
            m.startHeight = data::Float(road, "startHeight", 1, 3000);
            m.startHeading = data::Float(road, "startHeading", -360, 360);
            m.segmentLength = data::Float(road, "segmentLength", 2, 50);
            m.maxTurnPerSegment = data::Float(road, "maxTurnPerSegment", 1, 30);
            auto pieces = road.find("pieces");
            if (pieces == road.end() || !pieces->is_array() || pieces->empty())
                throw data::BadEntry{"\"pieces\" must be a list of road pieces"};
            for (size_t i = 0; i < pieces->size(); ++i)
                Entry("pieces[" + std::to_string(i) + "]", [&] {
                    const json& p = (*pieces)[i];
                    Piece piece;
                    const std::string kind = data::Text(p, "kind");
                    piece.grade = data::Float(p, "grade", -0.15, 0.15);
                    if (kind == "straight") {
                        piece.kind = Piece::Kind::Straight;
                        piece.length = data::Float(p, "length", 1, 10000);
                    } else if (kind == "curve" || kind == "hairpin") {
                        piece.kind = kind == "curve" ? Piece::Kind::Curve : Piece::Kind::Hairpin;
                        piece.angle = data::Float(p, "angle", -360, 360);
                        piece.radius = data::Float(p, "radius", m.width, 10000);
                        if (piece.angle == 0.0f) throw data::BadEntry{"\"angle\" must not be 0"};
                    } else {
                        throw data::BadEntry{"\"kind\" must be straight, curve or hairpin, not \"" + kind +
                                             "\""};
                    }
                    m.pieces.push_back(piece);
                });
        });
        Entry("barriers", [&] {
            const json& b = data::Object(root, "barriers");
            m.barrierHeight = data::Float(b, "height", 0.3, 3);
            m.barrierThickness = data::Float(b, "thickness", 0.1, 2);
            m.barrierColour = data::Vec3(b, "colour", 0, 1);
        });
        Entry("pads", [&] { m.padSize = data::Float(data::Object(root, "pads"), "size", m.width * 2, 200); });
        Entry("valley", [&] {
            const json& v = data::Object(root, "valley");
            m.valleyFloor = data::Float(v, "floor", -1000, 1000);
            m.valleyMargin = data::Float(v, "margin", 50, 5000);
            m.lake = ReadArea(data::Object(v, "lake"), false);
            auto fields = v.find("fields");
            if (fields != v.end() && fields->is_array())
                for (const json& f : *fields) m.fields.push_back(ReadArea(f, false));
        });
        if (auto peaks = root.find("peaks"); peaks != root.end() && peaks->is_array())
            for (size_t i = 0; i < peaks->size(); ++i)
                Entry("peaks[" + std::to_string(i) + "]",
                      [&] { m.peaks.push_back(ReadArea((*peaks)[i], true)); });
        Entry("traffic", [&] {
            const json& t = data::Object(root, "traffic");
            m.trafficCars = data::Int(t, "cars", 0, 50);
            m.trafficSliderMax = data::Int(t, "sliderMax", 1, 50);
            m.trafficSpeed = data::Float(t, "speed", 5, 150);
            m.trafficPointSpacing = data::Float(t, "pointSpacing", 5, 100);
        });
        Entry("cargo", [&] {
            const json& c = data::Object(root, "cargo");
            m.pickups = Distances(c, "pickups");
            m.deliveries = Distances(c, "deliveries");
        });
    } catch (const data::BadEntry& bad) {
        return engine::Result<MountainRoad>::Fail("road.json: " + bad.message);
    }
    if (m.startHeight <= m.valleyFloor)
        return engine::Result<MountainRoad>::Fail(
            "road.json: road: \"startHeight\" must be above the valley floor");
    const float length = m.Length();
    for (float d : m.pickups)
        if (d > length)
            return engine::Result<MountainRoad>::Fail("road.json: cargo: a pickup lies past the road's end");
    for (float d : m.deliveries)
        if (d > length)
            return engine::Result<MountainRoad>::Fail(
                "road.json: cargo: a delivery lies past the road's end");
    return m;
}

float MountainRoad::Length() const {
    float total = 0.0f;
    for (const Piece& p : pieces)
        total += p.kind == Piece::Kind::Straight ? p.length : std::abs(p.angle) * kDegrees * p.radius;
    return total;
}

std::vector<MountainRoad::Segment> MountainRoad::Segments() const {
    std::vector<Segment> out;
    glm::vec3 at(start.x, startHeight, start.y);
    float heading = startHeading;
    float distance = 0.0f;
    for (const Piece& p : pieces) {
        const bool straight = p.kind == Piece::Kind::Straight;
        const float arc = straight ? p.length : std::abs(p.angle) * kDegrees * p.radius;
        int steps = static_cast<int>(std::ceil(arc / segmentLength));
        if (!straight)
            steps = std::max(steps, static_cast<int>(std::ceil(std::abs(p.angle) / maxTurnPerSegment)));
        steps = std::max(steps, 1);
        const float turn = straight ? 0.0f : p.angle / static_cast<float>(steps);
        const float stepArc = arc / static_cast<float>(steps);
        // A curve's step is the chord of its arc, along the heading halfway through the turn.
        const float chord = straight ? stepArc : 2.0f * p.radius * std::sin(std::abs(turn) * kDegrees * 0.5f);
        for (int i = 0; i < steps; ++i) {
            Segment s;
            s.from = at;
            s.heading = heading + turn * 0.5f;
            s.turn = turn;
            s.distance = distance;
            s.hairpin = p.kind == Piece::Kind::Hairpin;
            const float h = s.heading * kDegrees;
            at += glm::vec3(std::sin(h) * chord, p.grade * stepArc, std::cos(h) * chord);
            s.to = at;
            heading += turn;
            distance += stepArc;
            out.push_back(s);
        }
    }
    return out;
}

glm::vec3 MountainRoad::PointAt(const std::vector<Segment>& segments, float distance, float* heading) const {
    if (segments.empty()) return glm::vec3(start.x, startHeight, start.y);
    for (const Segment& s : segments) {
        const float length = glm::length(glm::vec2(s.to.x - s.from.x, s.to.z - s.from.z));
        const float along = distance - s.distance;
        if (along <= length || &s == &segments.back()) {
            if (heading) *heading = s.heading;
            const float t = length > 0.0f ? std::clamp(along / length, 0.0f, 1.0f) : 0.0f;
            return s.from + (s.to - s.from) * t;
        }
    }
    return segments.back().to;
}

}  // namespace content
