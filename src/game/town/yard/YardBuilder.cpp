// The object key `yard`: turns a town's description into its zones, lines and junctions. See docs/towns.md.

#include "engine/content/Expansion.h"
#include "engine/content/Fields.h"
#include "game/town/yard/YardPlan.h"
#include "game/trains/junctions/TrainJunction.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Tovak {

namespace {

constexpr double k_LineJump = 0.995; // trains leave a line at this percent of it

struct YardDescription {
    YardPlan::Trunk In{};
    YardPlan::Trunk Out{};
    float Radius = 60;
    std::vector<Value> Zones;
    std::vector<Value> Lines;
    std::vector<Value> Stops;
    YardPlan::Trains Trains;

    void Describe(Fields& fields) {
        fields.Required("in", In);
        fields.Required("out", Out);
        fields("radius", Radius);
        fields.Required("zones", Zones);
        fields.Required("lines", Lines);
        fields("stops", Stops);
        fields("trainLength", Trains.Length);
        fields("sensorReach", Trains.Sensor);
        fields("topSpeed", Trains.TopSpeed);

        // The stopping distance is the square of the speed over 400: a top speed of 100 needs a
        // reach of at least 25.
        fields.Check(Trains.Sensor >= Trains.TopSpeed * Trains.TopSpeed / 400, "sensorReach",
                     fmt::format("at least the {:.0f} units that a train needs to stop from {}",
                                 Trains.TopSpeed * Trains.TopSpeed / 400, Trains.TopSpeed));

        // With the default radius of 60 a trunk needs 135 + 2 * 60 = 255 units. A reception ends
        // 60 + 135 = 195 along it, which leaves one radius for the bend at the far end. The radius
        // has to be read before this.
        const float shortest = YardPlan::ShortestTrunk(Radius);
        const std::string expected = fmt::format("a trunk of at least {} units", shortest);
        fields.Check(glm::distance(In[0], In[1]) >= shortest, "in", expected);
        fields.Check(glm::distance(Out[0], Out[1]) >= shortest, "out", expected);
    }
};

// A zone or a line is an ordinary object with a few keys more, which the builder takes out of it.
template <class T>
T TakeOr(Value& object, std::string_view key, T fallback = {}) {
    const std::optional<Value> value = object.Take(key);
    return value ? Decode<T>(*value) : fallback;
}

template <class T>
T Take(Value& object, std::string_view key) {
    T value = Decode<T>(object.At(key));
    object.Take(key);
    return value;
}

// A key that the description already has wins over the builder's value.
void SetDefault(Value& object, std::string_view key, Value value) {
    if (!object.Find(key))
        object.Set(key, std::move(value));
}

// Creates the "with" map if there is none and keeps its other arguments, but replaces one of the
// same name.
void SetArgument(Value& object, std::string_view name, Value value) {
    SetDefault(object, "with", Value::Map());
    object.Find("with")->Set(name, std::move(value));
}

class YardBuilder {
public:
    YardBuilder(const Value& description, YardDescription yard)
        : m_Description(description), m_Yard(std::move(yard)), m_Plan(m_Yard.In, m_Yard.Out, m_Yard.Radius) {}

    // Zones and lines each add their tracks to m_Tracks as they are built, so junctions can be
    // planned only after both loops. Any fault stops the build, and all of them are reported in
    // one error.
    Value Build() {
        Value children = Value::List();
        for (const Value& zone : m_Yard.Zones)
            children.Append(Zone(zone));
        for (std::size_t i = 0; i < m_Yard.Lines.size(); ++i)
            children.Append(Line(m_Yard.Lines[i], fmt::format("RS_{}", i + 1)));

        const YardPlan::Junctions junctions = YardPlan::PlanJunctions(m_Tracks, m_Yard.Trains);
        if (!junctions.Faults.empty())
            throw DataError(m_Description, fmt::format("the yard's junctions: {}", fmt::join(junctions.Faults, "; ")));
        for (std::size_t i = 0; i < junctions.Boxes.size(); ++i)
            children.Append(Junction(i, junctions.Boxes[i]));
        return Value::Map({{"children", std::move(children)}});
    }

private:
    Value Zone(Value zone) {
        const auto prefix = Take<std::string>(zone, "id");
        const YardPlan::Site site{.Middle = Take<Vec2>(zone, "at"),
                                  .Heading = TakeOr(zone, "heading", 90.0f),
                                  .StationCount = Take<int>(zone, "stations"),
                                  .IsGoods = TakeOr(zone, "goods", false),
                                  .From = TakeOr<std::vector<Vec2>>(zone, "from"),
                                  .To = TakeOr<std::vector<Vec2>>(zone, "to")};

        // Counted before its tracks are added, so zone groups start at 1 and stay clear of the
        // lines' negative ones.
        ++m_ZoneCount;
        Value stations = Value::List();
        Value loadingPoints = Value::List();
        for (int i = 0; i < site.StationCount; ++i) {
            // Each station gets a whole track from the in trunk to the out trunk, in the zone's
            // own coordinates. Stations after the first are laid only between the switches, as
            // they share the rest with the first.
            const YardPlan::Reception reception = m_Plan.ReceptionOf(site, i);
            stations.Append(Value::Map({{"id", fmt::format("{}_{}", prefix, i + 1)},
                                        {"points", Encode(reception.Points)},
                                        {"radius", m_Plan.Radius()},
                                        {"laid", Encode(reception.Laid)},
                                        {"stop", Encode(reception.Stop)},
                                        {"exit", Encode(reception.Exit)}}));
            loadingPoints.Append(Encode(reception.Loading));
            AddTrack(fmt::format("{}_{}", prefix, i + 1), site, reception);
        }

        zone.Set("at", Encode(Vec3(site.Middle.x, 0, site.Middle.y)));
        // A zone's platforms run along its own X, which is heading 90, so that heading needs no
        // rotation. ReceptionOf and ToWorld turn by the same difference and must change together
        // with this.
        zone.Set("rotation", site.Heading - 90);
        SetArgument(zone, "stations", std::move(stations));
        if (site.IsGoods)
            SetArgument(zone, "loadingPoints", std::move(loadingPoints));
        return zone;
    }

    Value Line(Value line, const std::string& id) {
        const std::vector<Vec3> points = m_Plan.Line(TakeOr<std::vector<Vec2>>(line, "via"));
        Value stops = Value::List();
        // HaltsOn sorts the halts by their place along the line, so stops, and the looks dealt out
        // to them, follow the direction of travel and not the written order.
        for (const YardPlan::Halt& halt : m_Plan.HaltsOn(points, Take<std::vector<Vec2>>(line, "stops")))
            stops.Append(Stop(halt));

        const Curve path({.Points = points, .Radius = m_Plan.Radius()});
        // Each line is a group of its own, so it is compared with the first track of every other
        // group. With three tracks already present its group is -4. Stop and Loading stay unset,
        // which skips the checks for parked and loading trains.
        m_Tracks.push_back({.Id = id,
                            .Path = path,
                            .Jump = k_LineJump * path.Length(),
                            .Group = -static_cast<int>(m_Tracks.size()) - 1});

        line.Set("name", id);
        // The description may choose another template, but the arguments below are always the
        // builder's.
        SetDefault(line, "template", "templates/town/railway-line");
        SetArgument(line, "id", id);
        SetArgument(line, "points", Encode(points));
        SetArgument(line, "radius", m_Plan.Radius());
        SetArgument(line, "stops", std::move(stops));
        return line;
    }

    // The town's stops take their looks from the description's list in turn.
    Value Stop(const YardPlan::Halt& halt) {
        // The count runs on across lines: with three looks, the fourth stop takes the first again.
        // An empty list gives a bare map and avoids a remainder by zero.
        Value stop = m_Yard.Stops.empty() ? Value::Map() : m_Yard.Stops[m_StopCount++ % m_Yard.Stops.size()];
        stop.Set("point", Encode(halt.Position));
        stop.Set("heading", halt.Heading);
        stop.Set("side", halt.Side);
        return stop;
    }

    // Merges are sought between tracks of different zones and lines, so the zone's points are
    // first brought into world space.
    void AddTrack(std::string id, const YardPlan::Site& site, const YardPlan::Reception& reception) {
        std::vector<Vec3> points;
        std::ranges::transform(reception.Points, std::back_inserter(points),
                               [&](const Vec3& point) { return YardPlan::ToWorld(site, point); });
        const Curve path({.Points = points, .Radius = m_Plan.Radius()});
        // Projects a place onto the track and turns the fraction into units: 0.25 of an 800 unit
        // track is 200.
        const auto distanceOf = [&](const Vec3& inZone) {
            return path.Project(YardPlan::ToWorld(site, inZone)).Percent * path.Length();
        };
        m_Tracks.push_back({.Id = std::move(id),
                            .Path = path,
                            .Jump = distanceOf(reception.Exit),
                            .Stop = distanceOf(reception.Stop),
                            .Loading = site.IsGoods ? std::optional(distanceOf(reception.Loading)) : std::nullopt,
                            .Group = m_ZoneCount});
    }

    // Junction names are only for a developer to read; a town with more junctions than names repeats them.
    static Value Junction(std::size_t index, const YardPlan::Box& box) {
        // The remainder keeps the number within the enum's count, starting at 1. The object's name
        // below uses the plain index and stays unique.
        const std::string id = fmt::format("JUNCTION_{}", index % EnumValues<TrainJunctionName>().size() + 1);
        return Value::Map(
            {{"name", fmt::format("Junction{}", index)},
             {"template", "templates/town/junction"},
             {"with", Value::Map({{"id", id}, {"length", box.Length}, {"width", box.Width}, {"signal", 0}})},
             {"at", Encode(box.Center)},
             {"rotation", box.Heading}});
    }

    // Kept by reference for the error message, so the description must outlive the builder.
    const Value& m_Description;
    // Must stay declared before m_Plan, which is constructed from its trunks and radius; members
    // are initialised in the order of declaration.
    YardDescription m_Yard;
    YardPlan m_Plan;
    std::size_t m_StopCount = 0;
    int m_ZoneCount = 0;
    std::vector<YardPlan::Track> m_Tracks;
};

} // namespace

// Decoding comes first, so the description's checks on trunks and sensor reach run before anything
// is planned.
REGISTER_OBJECT_KEY("yard", [](const Value& description) {
    return YardBuilder(description, Decode<YardDescription>(description)).Build();
});

} // namespace Tovak
