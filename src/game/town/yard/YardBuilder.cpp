// The object key `yard`: turns a town's description into its zones, lines and junctions. See docs/towns.md.

#include "engine/content/Expansion.h"
#include "engine/content/Fields.h"
#include "game/town/yard/YardPlan.h"

#include <fmt/format.h>

namespace Tovak {

namespace {

struct YardDescription {
    YardPlan::Trunk In{};
    YardPlan::Trunk Out{};
    float Radius = 60;
    std::vector<Value> Zones;
    std::vector<Value> Lines;
    std::vector<Value> Stops;

    void Describe(Fields& fields) {
        fields.Required("in", In);
        fields.Required("out", Out);
        fields("radius", Radius);
        fields.Required("zones", Zones);
        fields.Required("lines", Lines);
        fields("stops", Stops);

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

void SetDefault(Value& object, std::string_view key, Value value) {
    if (!object.Find(key))
        object.Set(key, std::move(value));
}

void SetArgument(Value& object, std::string_view name, Value value) {
    SetDefault(object, "with", Value::Map());
    object.Find("with")->Set(name, std::move(value));
}

class YardBuilder {
public:
    explicit YardBuilder(YardDescription yard)
        : m_Yard(std::move(yard)), m_Plan(m_Yard.In, m_Yard.Out, m_Yard.Radius) {}

    Value Build() {
        Value children = Value::List();
        for (const Value& zone : m_Yard.Zones)
            children.Append(Zone(zone));
        for (std::size_t i = 0; i < m_Yard.Lines.size(); ++i)
            children.Append(Line(m_Yard.Lines[i], fmt::format("RS_{}", i + 1)));
        children.Append(Junction("OutJunction", "JUNCTION_1", m_Plan.OutJunction()));
        children.Append(Junction("InJunction", "JUNCTION_2", m_Plan.InJunction()));
        return Value::Map({{"children", std::move(children)}});
    }

private:
    Value Zone(Value zone) const {
        const auto prefix = Take<std::string>(zone, "id");
        const YardPlan::Site site{.Middle = Take<Vec2>(zone, "at"),
                                  .Heading = TakeOr(zone, "heading", 90.0f),
                                  .StationCount = Take<int>(zone, "stations"),
                                  .From = TakeOr<std::vector<Vec2>>(zone, "from"),
                                  .To = TakeOr<std::vector<Vec2>>(zone, "to")};

        Value stations = Value::List();
        Value loadingPoints = Value::List();
        for (int i = 0; i < site.StationCount; ++i) {
            const YardPlan::Reception reception = m_Plan.ReceptionOf(site, i);
            stations.Append(Value::Map({{"id", fmt::format("{}_{}", prefix, i + 1)},
                                        {"points", Encode(reception.Points)},
                                        {"radius", m_Plan.Radius()},
                                        {"laid", Encode(reception.Laid)},
                                        {"stop", Encode(reception.Stop)},
                                        {"exit", Encode(reception.Exit)}}));
            loadingPoints.Append(Encode(reception.Loading));
        }

        zone.Set("at", Encode(Vec3(site.Middle.x, 0, site.Middle.y)));
        zone.Set("rotation", site.Heading - 90);
        SetArgument(zone, "stations", std::move(stations));
        if (TakeOr(zone, "goods", false))
            SetArgument(zone, "loadingPoints", std::move(loadingPoints));
        return zone;
    }

    Value Line(Value line, const std::string& id) {
        const std::vector<Vec3> points = m_Plan.Line(TakeOr<std::vector<Vec2>>(line, "via"));
        Value stops = Value::List();
        for (const YardPlan::Halt& halt : m_Plan.HaltsOn(points, Take<std::vector<Vec2>>(line, "stops")))
            stops.Append(Stop(halt));

        line.Set("name", id);
        SetDefault(line, "template", "templates/town/railway-line");
        SetArgument(line, "id", id);
        SetArgument(line, "points", Encode(points));
        SetArgument(line, "radius", m_Plan.Radius());
        SetArgument(line, "stops", std::move(stops));
        return line;
    }

    // The town's stops take their looks from the description's list in turn.
    Value Stop(const YardPlan::Halt& halt) {
        Value stop = m_Yard.Stops.empty() ? Value::Map() : m_Yard.Stops[m_StopCount++ % m_Yard.Stops.size()];
        stop.Set("point", Encode(halt.Position));
        stop.Set("heading", halt.Heading);
        stop.Set("side", halt.Side);
        return stop;
    }

    static Value Junction(const char* name, const char* id, const YardPlan::Placement& placement) {
        return Value::Map({{"name", name},
                           {"template", "templates/town/junction"},
                           {"with", Value::Map({{"id", id}})},
                           {"at", Encode(placement.Position)},
                           {"rotation", placement.Heading}});
    }

    YardDescription m_Yard;
    YardPlan m_Plan;
    std::size_t m_StopCount = 0;
};

} // namespace

REGISTER_OBJECT_KEY("yard",
                    [](const Value& description) { return YardBuilder(Decode<YardDescription>(description)).Build(); });

} // namespace Tovak
