#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// The walkers a navigation mesh is built for, in units.
struct NavAgentShape {
    float Radius = 0.5f;
    float Height = 2;
    float Climb = 0.4f;

    void Describe(Fields& fields);
};

// Ground that people can walk on, as content describes it: floors in the ground plane, less the obstacles that stand
// on them. It becomes a navigation mesh when it is loaded, so a broken description fails at load with file and line.
//
//     # content/nav/mine.yaml
//     agent: {radius: 0.6, height: 2, climb: 0.4}
//     cell: 0.25                                # the finest detail, in units
//     floors:
//       - {height: 0, points: [[-20, -12], [20, -12], [20, 12], [-20, 12]]}   # [x, z], counter-clockwise or not
//       - {height: 0, box: {center: [26, 0], size: [12, 4]}}                  # the same as four points
//     obstacles:
//       - {box: {center: [0, 0], size: [4, 4]}}  # blocks every floor under it, from the ground to the sky
//       - {points: [[8, 8], [10, 8], [9, 10]]}
class NavMeshData : public Asset {
public:
    static constexpr std::string_view k_Folder = "nav/";

    // An agent keeps `Radius` away from every edge, fits under `Height` and steps up `Climb`.
    using AgentShape = NavAgentShape;

    NavMeshData();
    ~NavMeshData() override;

    void Describe(Fields& fields) override;

    // For level generators: the same as content, made in code. Throws a DataError if nothing can be walked on, or if
    // an outline has fewer than three corners or crosses itself.
    struct Floor {
        float Height = 0;
        std::vector<Vec2> Points; // [x, z]

        void Describe(Fields& fields);
    };
    static std::unique_ptr<NavMeshData> Build(const std::vector<Floor>& floors,
                                              const std::vector<std::vector<Vec2>>& obstacles, AgentShape agent = {},
                                              float cell = 0.25f);

    const AgentShape& Agent() const { return m_Agent; }
    float CellSize() const { return m_Cell; }

    // The built mesh, opaque outside the navigation code.
    struct Built;
    const Built& Mesh() const { return *m_Built; }

protected:
    void OnLoaded() override;

private:
    friend class NavSystem;

    struct Obstacle {
        std::vector<Vec2> Points;

        void Describe(Fields& fields);
    };

    void BuildMesh();

    AgentShape m_Agent;
    float m_Cell = 0.25f;
    std::vector<Floor> m_Floors;
    std::vector<Obstacle> m_Obstacles;
    std::shared_ptr<const Built> m_Built; // shared with the systems that have it added, so it may go before them
};

// Names one mesh added to the navigation system. A default handle names none.
struct NavMeshHandle {
    std::uint32_t Id = 0;
    bool IsValid() const { return Id != 0; }
    bool operator==(const NavMeshHandle&) const = default;
};

// A way across a mesh: the corners to walk to, the last at or nearest to the destination.
struct NavPath {
    std::vector<Vec3> Corners;
    bool Complete = false; // false when the destination could not be reached and the way ends nearest to it

    bool IsEmpty() const { return Corners.empty(); }
    float Length(const Vec3& from) const;
};

// The meshes that are walkable now, and the questions that agents ask of them. A mesh may be added at an offset, so a
// level can place the same data anywhere; meshes do not join, so a way never leads from one to another.
class NavSystem : public System {
public:
    static NavSystem& Get() { return GetSystem<NavSystem>(); }

    NavSystem();
    ~NavSystem() override;

    // The mesh stays walkable until it is removed, even if `data` goes first.
    NavMeshHandle Add(const NavMeshData& data, const Vec3& offset = {});
    // Both do nothing for a handle that names no mesh, which may have been removed already.
    void Remove(NavMeshHandle handle);
    bool Contains(NavMeshHandle handle) const;
    void RemoveAll();
    bool IsEmpty() const;

    // The nearest walkable point within `reach` (across and up or down), on whichever mesh has it.
    std::optional<Vec3> NearestPoint(const Vec3& position, float reach = 2) const;

    // From the walkable point nearest `from` to the one nearest `to`, on the mesh under `from`. Empty if `from` is on
    // no mesh.
    NavPath FindPath(const Vec3& from, const Vec3& to) const;

    // Where a walker at `from` ends up when it tries to step to `to`: it slides along walls and never leaves the mesh.
    // Returns `from` unchanged when it is on no mesh.
    Vec3 Step(const Vec3& from, const Vec3& to) const;

    // The first point where the straight way along the ground from `from` to `to` meets an edge, if it does. A walker
    // on no mesh meets one at once, at `from`.
    std::optional<Vec3> Raycast(const Vec3& from, const Vec3& to) const;

private:
    struct Instance;
    // The instance with the walkable point nearest `position`, and that point.
    struct Found;
    std::optional<Found> InstanceAt(const Vec3& position, float reach) const;

    std::vector<std::unique_ptr<Instance>> m_Instances;
    std::uint32_t m_LastId = 0;
};

// Makes its data walkable, placed at its object's position, for as long as it is enabled. This is how a scene has
// ground to walk on:
//     - name: MineFloor
//       position: [400, 0, -300]
//       components: [{type: NavMeshSurface, data: mine}]
// Only the position counts: the mesh is neither turned nor scaled.
class NavMeshSurface : public Component {
public:
    void Describe(Fields& fields) override;

    NavMeshHandle Handle() const { return m_Handle; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<NavMeshData> m_Data;
    NavMeshHandle m_Handle;
};

} // namespace Engine
