/*
 * Folds a report's flat band list into its top-level parts and unfolds these again into one order
 * of bands. allBands() works from parts(), so both agree on where a group or sub-detail stands.
 */
#include "platform/report/ModelParts.h"

#include <QStringList>
#include <algorithm>

namespace rep::model {

QString alignmentWords(Qt::Alignment align) {
    QStringList w;
    // The words come in the table's order, so Qt::AlignCenter gives "HCenter|VCenter"; no flags
    // give an empty string.
    for (const auto& [flag, text] : kAlignments)
        if (align & flag) w << QString::fromLatin1(text);
    return w.join(QLatin1Char('|'));
}

std::vector<Part> parts(const Report& report) {
    std::vector<Part> out;
    std::vector<const Band*> taken;
    auto isTaken = [&](const Band* b) { return std::find(taken.begin(), taken.end(), b) != taken.end(); };
    for (const auto& b : report.bands()) {
        // A group stands where its first band does: header at 0, a band of its own at 1 and footer
        // at 2 give two parts, the group and then the band.
        if (isTaken(b.get())) continue;
        Part p;
        for (const auto& g : report.groups())
            if (g->header() == b.get() || g->footer() == b.get()) p.group = g.get();
        for (const auto& s : report.subDetails())
            if (s->header() == b.get() || s->band() == b.get() || s->footer() == b.get()) p.sub = s.get();
        if (p.group) {
            taken.insert(taken.end(), {p.group->header(), p.group->footer()});
        } else if (p.sub) {
            taken.insert(taken.end(), {p.sub->header(), p.sub->band(), p.sub->footer()});
        } else {
            p.band = b.get();
        }
        out.push_back(p);
    }
    return out;
}

std::vector<const Band*> allBands(const Report& report) {
    std::vector<const Band*> out;
    // Children count as places too: a header with one child puts its group's footer at 2.
    auto chain = [&out](const Band* b) {
        for (; b; b = b->child())
            out.push_back(b);
    };
    for (const Part& p : parts(report)) {
        if (p.group) {
            chain(p.group->header());
            chain(p.group->footer());
        } else if (p.sub) {
            chain(p.sub->header());
            chain(p.sub->band());
            chain(p.sub->footer());
        } else {
            chain(p.band);
        }
    }
    return out;
}

} // namespace rep::model
