#pragma once

#include "engine/render/ColorPalette.h"

namespace Engine {

class Model;

// What is built along a spline: track, a road, a fence. docs/world.md describes the format.
class SplineStyle : public Asset {
public:
    static constexpr std::string_view k_Folder = "splines/";

    // Paint and water lie flat on the ground and need no height of their own.
    NESTED_NAMED_ENUM(Surface, Solid, Paint, Water);

    // A cross-section drawn out along the curve. X is to the right of the heading and Y is up; the points go clockwise
    // as seen from behind, so a face that runs from left to right looks up.
    struct Strip {
        std::vector<Vec2> Profile;
        Vec2 At;
        Paint Color;
        std::vector<Paint> FaceColors;
        bool IsMirrored = false;
        bool IsCapped = false;

        // In place of a profile: a smooth pipe with round ends.
        float TubeRadius = 0;
        int TubeSides = 8;

        void Describe(Fields& fields);
    };

    // Something repeated along the curve: a model, or a flat tile of two triangles.
    struct Piece {
        float Spacing = 0;
        Vec3 At;
        Ref<Engine::Model> Model;
        Vec2 Tile;
        Paint Color;
        bool IsPost = false; // one stands at each end and each sharp corner

        void Describe(Fields& fields);
    };

    std::vector<Strip> Strips;
    std::vector<Piece> Pieces;
    Surface DrawnAs = Surface::Solid;
    bool CastsShadow = false;

    // How far the mesh may stray from the curve. Less is rounder and costs more triangles.
    float Tolerance = 0.25f;

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
};

} // namespace Engine
