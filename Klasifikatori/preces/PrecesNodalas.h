#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// ---- allowed departments and forbidden storage types of a goods item ----

struct AtlautaNodala {
    qint64 isn = 0;
    QString gnos;
    bool atzimeta = false;
};
// The departments that are not storage places, by name, marked when the item's allowed
// departments ("|5||7|") hold them.
std::vector<AtlautaNodala> AtlautasNodalas(db::Connection& c, const QString& pratlautNod);
struct AizliegtsTips {
    QString tips;
    bool atzimets = false;
};
// The department types in use (each once, no empty one), marked when the item's forbidden types
// ("|A||B|") hold them.
std::vector<AizliegtsTips> AizliegtieTipi(db::Connection& c, const QString& aizlTipi);
// The stored forms of the marks: "|key|" and "|type|" of the marked ones in list order.
QString AtlautoNodaluTeksts(const std::vector<AtlautaNodala>& nodalas);
QString AizliegtoTipuTeksts(const std::vector<AizliegtsTips>& tipi);
// A department template's name checks: the message for an empty name, empty when it may go.
QString SablonaSaglabasanasKluda(const QString& nosaukums);
QString SablonaDzesanasKluda(const QString& nosaukums);
