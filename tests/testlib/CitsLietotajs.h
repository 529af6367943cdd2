#pragma once
#include "common/data/Lietotajs.h"
#include "common/data/SesijasVide.h"
#include "common/helpers/Kodesana.h"
#include "platform/db/Sql.h"
#include <QString>
#include <QStringList>
#include <utility>

namespace testlib {

// `paraugs` (the session's user, every other setting of it) as the user `vards` with the rights text
// `tiesibas`: the user a data function is handed in a test about who may write.
inline Lietotajs citsLietotajs(const Lietotajs& paraugs, const QString& vards, const QString& tiesibas) {
    Lietotajs l = paraugs;
    l.LietotajaVards = vards;
    l.LietotajaTiesibas = tiesibas;
    return l;
}

// While it lives, the session's user (what the windows and the entry points that read the session see)
// is `l`; when it goes, the session's user is every field as it was before, also when a step threw.
class KaLietotajs {
public:
    KaLietotajs(Lietotajs& sesija, const Lietotajs& l) : m_sesija(sesija), m_bija(sesija) { m_sesija = l; }
    // the session's own user under the name `vards` with the rights text `tiesibas`
    KaLietotajs(Lietotajs& sesija, const QString& vards, const QString& tiesibas)
        : KaLietotajs(sesija, citsLietotajs(sesija, vards, tiesibas)) {}
    ~KaLietotajs() { m_sesija = m_bija; }
    KaLietotajs(const KaLietotajs&) = delete;
    KaLietotajs& operator=(const KaLietotajs&) = delete;

private:
    Lietotajs& m_sesija;
    const Lietotajs m_bija;
};

// A session on `c` (no log connection, no firm settings) for the user `vards` with the rights text
// `tiesibas`, as a window or job of an exchange takes it; its reports go to the folder `mape` (none:
// no report folder).
inline SesijasVide sesijaLietotajam(db::Connection& c, const QString& vards, const QString& tiesibas,
                                    const QString& mape = {}) {
    SesijasVide v;
    v.c = &c;
    v.lietotajs.LietotajaVards = vards;
    v.lietotajs.LietotajaTiesibas = tiesibas;
    if (!mape.isEmpty()) v.izvadesMape = mape + QLatin1Char('/');
    return v;
}

// `darbs` run with `l` signed in on the session, the session's own user back after it:
//   testlib::kaLietotajs(d, l, [&] { PasutDzest(d, c(), isn); });
template <class F> void kaLietotajs(Lietotajs& sesija, const Lietotajs& l, F&& darbs) {
    const KaLietotajs ka(sesija, l);
    std::forward<F>(darbs)();
}

// The same for the session's own user under the name `vards` with the rights text `tiesibas`.
template <class F>
void kaLietotajs(Lietotajs& sesija, const QString& vards, const QString& tiesibas, F&& darbs) {
    const KaLietotajs ka(sesija, vards, tiesibas);
    std::forward<F>(darbs)();
}

// A row of the users' table for the user `vards`, with the further columns given (the test's own column
// names: `{{"PRGRUPAS", "|12|"}}`), the name and a FULLNAME given scrambled as the users window stores
// them; its key, which the database gives. Written on the connection's shared transaction, committed
// by the caller.
inline qint64 lietotajaRinda(db::Connection& c, const QString& vards, const db::Params& kolonnas = {}) {
    QStringList k{QStringLiteral("GNOS")};
    db::Params p{{QStringLiteral("GNOS"), KodetTekstu(vards)}};
    for (const auto& [kolonna, vertiba] : kolonnas.items()) {
        k << kolonna;
        p.set(kolonna,
              kolonna == QLatin1String("FULLNAME") ? db::Value(KodetTekstu(vertiba.toString())) : vertiba);
    }
    return db::insertReturning(c, db::rowInsertSql(QStringLiteral("O_USERS"), k), p);
}

} // namespace testlib
