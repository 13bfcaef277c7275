#include "engine/graphics/terrain/TerrainMesh.h"

#include <cmath>
#include <map>

namespace {

/// The cosine of the steepest slope that has a strip.
constexpr float STEEPEST_TOP = 0.55f;
/// A strip ends in a round cap, which hangs over the corner and closes on a point a little below it.
constexpr float CAP_LENGTH = 0.2f;
constexpr float CAP_OVERHANG = 0.07f;
constexpr float CAP_DROP = 0.1f;
/// The share of the outline's width that is added to a cap, whose squeezed picture keeps little of its own.
constexpr float CAP_RIM = 0.7f;
/// A cap is a grid, since a picture squeezed over few triangles comes out saw-toothed.
constexpr int CAP_STEPS = 6;
constexpr float CAP_BANDS = 8;
/// How far apart two slabs' heights may be where they meet, after rounding, for them to be joined.
constexpr float JOINT_GAP = 1e-4f;
/// From a strip's end to where solid ground below, and none above, shows that a neighbour carries it on.
constexpr Vec2 CARRY_ON_PROBE{0.1f, 0.25f};

/// The places from `low` to `high`, both left out, where a pattern of that period begins anew.
void AddSeams(std::vector<float>& cuts, float low, float high, float period) {
    for (float index = std::floor(low / period) + 1; index * period < high; ++index) cuts.push_back(index * period);
}

void SortOnce(std::vector<float>& cuts) {
    std::ranges::sort(cuts);
    cuts.erase(std::ranges::unique(cuts).begin(), cuts.end());
}

float HeightAt(Vec2 a, Vec2 b, float x) {
    return a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
}

/// The part of a convex polygon above a height (`side` 1) or below it (-1).
Polygon Trimmed(const Polygon& polygon, float height, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const bool keepsA = (a.y - height) * side >= 0, keepsB = (b.y - height) * side >= 0;
        if (keepsA) kept.push_back(a);
        if (keepsA != keepsB) kept.push_back({Lerp(a.x, b.x, (height - a.y) / (b.y - a.y)), height});
    }
    return kept;
}

/// A polygon of the ground's fill within one column of its cells, as triangles that map the fill's picture on to it.
/// The ground is cut into slabs at every corner of its outline, and a slab may be a pixel wide, so slabs join again:
/// - where they fill a cell's whole height, into rectangles;
/// - where they stand on a side of a row of cells, or hang from it, and the outline above or below them bulges out,
///   into one piece for the bulge. It is a four-sided one up to the line between the bulge's ends, and slivers beyond.
class FillColumn {
public:
    FillColumn(std::vector<Vertex>& triangles, Vec2 cell) : triangles(triangles), cell(cell) {}

    /// Goes on to the column of that index, from the left, and adds what was kept of the last to join.
    void MoveTo(float index) {
        if (index == column) return;
        Finish();
        column = index;
    }

    void Finish() {
        for (const auto& [row, inRow] : bulges) {
            for (const Bulge& bulge : inRow) AddBulge(bulge, row);
        }
        bulges.clear();
        for (auto& [row, spans] : wholeCells) {
            // They come from the left, slab after slab, and those that touch share the slab's edge exactly.
            for (size_t first = 0, last = 0; first < spans.size(); first = ++last) {
                while (last + 1 < spans.size() && spans[last + 1].first == spans[last].second) ++last;
                const float left = spans[first].first, right = spans[last].second;
                const float bottom = row * cell.y, top = (row + 1) * cell.y;
                AddPiece({{left, bottom}, {right, bottom}, {right, top}, {left, top}}, row);
            }
        }
        wholeCells.clear();
    }

    /// Adds a convex polygon that lies within the column.
    void Add(const Polygon& polygon) {
        const Rect bounds = Rect::Enclosing(polygon);
        for (float row = std::floor(bounds.min.y / cell.y); row * cell.y < bounds.max.y; ++row) {
            const Polygon piece = Trimmed(Trimmed(polygon, row * cell.y, 1), (row + 1) * cell.y, -1);
            const bool isWholeCell = piece.size() == 4 && std::ranges::all_of(piece, [&](Vec2 point) {
                                         return point.y == row * cell.y || point.y == (row + 1) * cell.y;
                                     });
            if (isWholeCell) {
                const Rect rectangle = Rect::Enclosing(piece);
                wholeCells[row].push_back({rectangle.min.x, rectangle.max.x});
            } else if (!JoinBulge(piece, row)) {
                AddPiece(piece, row);
            }
        }
    }

private:
    /// Slabs that stand on one side of a row of cells, or hang from it, side by side, under or over an outline that
    /// bulges out.
    struct Bulge {
        float side;
        /// The outline over them, from the left.
        Polygon rim;
        /// The first slab, which is added as it is if no other joins it.
        Polygon first;
    };

    /// Keeps a piece of a slab in a bulge, if it stands on a side of the row or hangs from it.
    bool JoinBulge(const Polygon& piece, float row) {
        if (piece.size() != 4) return false;
        const Rect bounds = Rect::Enclosing(piece);
        const auto isOnSide = [&](float side) {
            return std::ranges::count_if(piece, [&](Vec2 point) { return point.y == side; }) == 2;
        };
        const float bottom = row * cell.y, top = (row + 1) * cell.y;
        const bool stands = isOnSide(bottom), hangs = isOnSide(top);
        if (stands == hangs) return false;
        const float side = stands ? bottom : top;
        Vec2 left{bounds.min.x, NAN}, right{bounds.max.x, NAN};
        for (const Vec2 point : piece) {
            if (point.y == side) continue;
            if (point.x == left.x) left.y = point.y;
            if (point.x == right.x) right.y = point.y;
        }
        if (std::isnan(left.y) || std::isnan(right.y)) return false;
        // For the piece to stay convex, the outline must bend towards the side at every joint, as over a hilltop.
        const float towardsSide = stands ? -1 : 1;
        for (Bulge& bulge : bulges[row]) {
            Polygon& rim = bulge.rim;
            if (bulge.side != side || rim.back().x != left.x || std::abs(rim.back().y - left.y) > JOINT_GAP) continue;
            if (Cross(rim.back() - rim[rim.size() - 2], right - rim.back()) * towardsSide < 0) continue;
            rim.push_back(right);
            return true;
        }
        bulges[row].push_back({side, {left, right}, piece});
        return true;
    }

    void AddBulge(const Bulge& bulge, float row) {
        const Polygon& rim = bulge.rim;
        if (rim.size() == 2) return AddPiece(bulge.first, row);
        const Vec2 left = rim.front(), right = rim.back();
        AddPiece({{left.x, bulge.side}, {right.x, bulge.side}, right, left}, row);
        for (size_t i = 2; i < rim.size(); ++i) AddPiece({left, rim[i - 1], rim[i]}, row);
    }

    void AddPiece(const Polygon& piece, float row) {
        for (size_t i = 2; i < piece.size(); ++i) {
            for (Vec2 point : {piece[0], piece[i - 1], piece[i]}) {
                triangles.push_back({point, {point.x / cell.x - column, row + 1 - point.y / cell.y}});
            }
        }
    }

    std::vector<Vertex>& triangles;
    Vec2 cell;
    float column = NAN;
    /// The left and right of the rectangles that fill a row of cells whole.
    std::map<float, std::vector<std::pair<float, float>>> wholeCells;
    std::map<float, std::vector<Bulge>> bulges;
};

/// Calls `visit(first, last)` with the corners at the ends of each longest row of edges that pass a test.
template <class Test, class Visitor>
void ForEachRow(const Contour& contour, const Test& passes, const Visitor& visit) {
    for (int first = 0; first < contour.Count(); ++first) {
        if (!passes(first) || passes(first - 1)) continue;
        int last = first;
        while (passes(last)) ++last;
        visit(first, last);
    }
}

/// A strip along the top of the ground. It is sheared to follow slopes, so its grass stays upright and it needs no
/// joints.
struct Strip {
    float HeightOfGround(float x) const {
        const auto next = std::ranges::lower_bound(ground.begin() + 1, ground.end() - 1, x, {}, &Vec2::x);
        return HeightAt(next[-1], *next, x);
    }

    /// With a `rim`, adds only the caps, that much longer and in the outline's colour, to lie behind the real ones.
    void AddTo(std::vector<Vertex>& triangles, const TerrainStyle& style, float rim = 0) const {
        const Rect picture = style.edge.UnitBounds();
        const Color color = rim > 0 ? style.outline : WHITE;
        const float period = picture.Size().x;
        const float left = ground.front().x - (hasLeftCap ? CAP_OVERHANG + rim : 0);
        const float right = ground.back().x + (hasRightCap ? CAP_OVERHANG + rim : 0);

        std::vector<float> cuts{left, right};
        for (Vec2 corner : ground) cuts.push_back(corner.x);
        AddSeams(cuts, left, right, period);
        for (int step = 1; step <= CAP_STEPS; ++step) {
            const float inset = CAP_LENGTH * (1 - std::cos(PI / 2 * static_cast<float>(step) / CAP_STEPS));
            if (hasLeftCap) cuts.push_back(left + inset);
            if (hasRightCap) cuts.push_back(right - inset);
        }
        SortOnce(cuts);

        auto intoCap = [&](float x) {
            const float inset = std::min(hasLeftCap ? x - left : CAP_LENGTH, hasRightCap ? right - x : CAP_LENGTH);
            return 1 - Clamp01(inset / CAP_LENGTH);
        };
        for (size_t i = 1; i < cuts.size(); ++i) {
            const float from = cuts[i - 1], to = cuts[i], middle = (from + to) / 2;
            const bool isCap = intoCap(middle) > 0;
            if (rim > 0 && !isCap) continue;
            const float step = isCap ? 1 / CAP_BANDS : 1;
            auto at = [&](float x, float v) {
                const float fullness = std::sqrt(1 - intoCap(x) * intoCap(x));
                const float height = Lerp(-CAP_DROP, Lerp(picture.max.y, picture.min.y, v), fullness);
                return Vertex{{x, HeightOfGround(x) + height}, {x / period - std::floor(middle / period), v}, color};
            };
            for (float v = 0; v < 1; v += step) {
                triangles.insert(triangles.end(), {at(from, v), at(to, v), at(to, v + step)});
                triangles.insert(triangles.end(), {at(from, v), at(to, v + step), at(from, v + step)});
            }
        }
    }

    /// From left to right.
    Polygon ground;
    bool hasLeftCap = true;
    bool hasRightCap = true;
};

}  // namespace

TerrainMesh::TerrainMesh(Contour contour, const TerrainStyle& style) : style(&style) {
    if (contour.Count() < 3) return;
    if (style.edge) strips = BlockMesh(StripsOf(contour));
    contour.Round();
    if (style.fill) fill = BlockMesh(FillOf(contour));
    if (style.outlineWidth > 0) AddOutlines(contour);
}

void TerrainMesh::DrawRim(DrawList& list) const {
    for (const Outline& outline : outlines) Ribbon{.isClosed = outline.isClosed}.Draw(list, outline.path);
    list.Mesh(style->edge, strips);
}

/// Cuts the polygon into upright slabs with no corner inside, where the edges that cross pair up into trapezoids. That
/// also copes with a polygon that touches itself to enclose a room.
std::vector<Vertex> TerrainMesh::FillOf(const Contour& contour) const {
    std::vector<Vertex> fill;
    const Vec2 cell = style->fill.UnitBounds().Size();
    std::vector<float> cuts;
    for (int i = 0; i < contour.Count(); ++i) cuts.push_back(contour.At(i).position.x);
    AddSeams(cuts, std::ranges::min(cuts), std::ranges::max(cuts), cell.x);
    SortOnce(cuts);

    std::vector<std::pair<Vec2, Vec2>> crossings;
    FillColumn column(fill, cell);
    for (size_t slab = 1; slab < cuts.size(); ++slab) {
        const float left = cuts[slab - 1], right = cuts[slab];
        // The seams are among the cuts, so that a slab lies within one column.
        column.MoveTo(std::floor((left + right) / 2 / cell.x));
        crossings.clear();
        for (int i = 0; i < contour.Count(); ++i) {
            const Vec2 a = contour.At(i).position, b = contour.At(i + 1).position;
            if (std::min(a.x, b.x) > left || std::max(a.x, b.x) < right) continue;
            crossings.push_back({{left, HeightAt(a, b, left)}, {right, HeightAt(a, b, right)}});
        }
        std::ranges::sort(crossings, {}, [](const auto& edge) { return edge.first.y + edge.second.y; });
        for (size_t i = 1; i < crossings.size(); i += 2) {
            column.Add({crossings[i - 1].first, crossings[i - 1].second, crossings[i].second, crossings[i].first});
        }
    }
    column.Finish();
    return fill;
}

void TerrainMesh::AddOutlines(const Contour& contour) {
    auto isOpen = [&](int edge) { return contour.At(edge).isOpen; };
    auto add = [&](int first, int last, bool isClosed = false) {
        Outline& outline = outlines.emplace_back(Outline{{}, isClosed});
        for (int i = first; i <= last; ++i) {
            outline.path.push_back({contour.At(i).position, style->outlineWidth, style->outline});
        }
    };
    ForEachRow(contour, isOpen, add);
    if (outlines.empty() && isOpen(0)) add(0, contour.Count() - 1, true);
}

std::vector<Vertex> TerrainMesh::StripsOf(const Contour& contour) const {
    std::vector<Vertex> strips;
    auto isTop = [&](int edge) {
        return contour.At(edge).isOpen && -contour.EdgeAt(edge).Normalized().x > STEEPEST_TOP;
    };
    auto carriesOn = [&](Vec2 end, float side) {
        return contour.IsSolidAt(end + CARRY_ON_PROBE * Vec2{side, -1}) &&
               !contour.IsSolidAt(end + CARRY_ON_PROBE * Vec2{side, 1});
    };
    ForEachRow(contour, isTop, [&](int first, int last) {
        Strip strip;
        for (int i = last; i >= first; --i) strip.ground.push_back(contour.At(i).position);
        strip.hasLeftCap = contour.At(last).isOpen || !carriesOn(strip.ground.front(), -1);
        strip.hasRightCap = contour.At(first - 1).isOpen || !carriesOn(strip.ground.back(), 1);
        if (style->outlineWidth > 0) strip.AddTo(strips, *style, style->outlineWidth * CAP_RIM);
        strip.AddTo(strips, *style);
    });
    return strips;
}
