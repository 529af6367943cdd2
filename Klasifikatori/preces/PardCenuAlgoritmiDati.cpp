/*
 * Recalculates prices from stored formulas, and copies formulas between goods rows. Both
 * operations first read the list of affected goods into memory, then write row by row with a log
 * entry for each inside one save scope, so a failure part-way leaves neither changed rows nor log
 * entries. The shared column list drives the copy and the window's formula map, while the
 * code-to-column function serves the window's token menus.
 */
#include "Klasifikatori/preces/PardCenuAlgoritmiDati.h"
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <utility>
#include <vector>

// Built once, on first use: 3 patterns times 16 numbers plus 2 single columns make 50. The order
// runs by kind, CENA1ALGORITM to CENA16ALGORITM first, then the rounding columns, then the new
// prices. A column added here joins the copy's UPDATE and must exist in N_KLPREC.
const QStringList& CenuAlgoritmuKolonnas() {
    static const QStringList k = [] {
        QStringList r;
        for (const char* f : {"CENA%1ALGORITM", "CENA%1ALGORAPAL", "NEWCENA%1ALGORITM"})
            for (int n = 1; n <= 16; ++n)
                r << QString::fromLatin1(f).arg(n);
        return r << QStringLiteral("MINCENAALGORITM") << QStringLiteral("NETCENAALGORITM");
    }();
    return k;
}

QString AlgoritmaKolonna(const QString& aktivaisLauks) {
    if (aktivaisLauks == QLatin1String("NETCENA")) return QStringLiteral("NETCENAALGORITM");
    if (aktivaisLauks == QLatin1String("MC")) return QStringLiteral("MINCENAALGORITM");
    bool ok = false;
    // An empty or non-numeric code leaves ok false and falls through to the empty result, as do
    // the numbers 17 to 30. Code "31" becomes 31 - 30 = 1, so NEWCENA1ALGORITM.
    const int k = aktivaisLauks.toInt(&ok);
    if (ok && k >= 1 && k <= 16) return QStringLiteral("CENA%1ALGORITM").arg(k);
    if (ok && k >= 31 && k <= 46) return QStringLiteral("NEWCENA%1ALGORITM").arg(k - 30);
    return {};
}

namespace {

// Returns key and name pairs; the SQL must select ISN first and GNOS second, as fields are read by
// position. The query is read to its end before the callers write, so their updates cannot disturb
// the list being walked.
std::vector<std::pair<qint64, QString>> pcaPreces(db::Connection& c, const QString& sql,
                                                  const db::Params& p) {
    std::vector<std::pair<qint64, QString>> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        r.emplace_back(q.field(0).asInt64(), q.field(1).asString());
    return r;
}

} // namespace

// Picks the goods by scope, then calculates and logs them one at a time. A scope without goods
// writes nothing and returns 0.
int ParrekinatPecAlgoritmiem(db::Connection& c, const Lietotajs& l, AlgoritmuApjoms apjoms, qint64 atslega,
                             AlgoritmuCena ko, ui::IProgress& gaita,
                             const std::function<void(const QString&)>& zina, Darbiba darbiba) {
    std::vector<std::pair<qint64, QString>> preces;
    switch (apjoms) {
    case AlgoritmuApjoms::Prece:
        preces =
            pcaPreces(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE ISN=:K"), {{"K", atslega}});
        break;
    case AlgoritmuApjoms::Grupa:
        preces = pcaPreces(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE ISPRGRUPA=:K"),
                           {{"K", atslega}});
        break;
    case AlgoritmuApjoms::Piegadatajs:
        preces = pcaPreces(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE ISPRKLIENT=:K"),
                           {{"K", atslega}});
        break;
    case AlgoritmuApjoms::Visas:
        preces = pcaPreces(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC"), {});
        break;
    }
    const QString atslegasVards = ko == AlgoritmuCena::Cenas     ? QStringLiteral("CENU ALG.")
                                  : ko == AlgoritmuCena::MinCena ? QStringLiteral("MIN.CENA ALG.")
                                                                 : QStringLiteral("NET CENA ALG.");
    // Leaving the function before commit(), through an error in any row, undoes the rows and log
    // entries written so far.
    db::SaveScope save(c, db::SaveScope::Part);
    TCenuAlgoritmuAprekins a(c, l, RakstitajaVeids::Preces, darbiba);
    // The calculator's own reporter is replaced only when the caller passed one, since an empty
    // function must not overwrite it.
    if (zina) a.Zinot = zina;
    gaita.setRange(int(preces.size()));
    for (const auto& [isn, nosaukums] : preces) {
        const int prece = int(isn);
        if (ko == AlgoritmuCena::Cenas)
            a.ParrekinatCenasPecAlgoritma(prece, 1, 16, false);
        else if (ko == AlgoritmuCena::MinCena)
            a.ParrekinatMinCenu(prece);
        else
            a.ParrekinatNetCenu(prece);
        // in the same savepoint, so an undone run leaves no log rows either
        InsertOperacijaIB(c, l.LietotajaVards, atslegasVards, nosaukums, QStringLiteral("N_KLPREC"),
                          core::today(), prece, QString(), {}, prece);
        // Counted after the row's calculation and log entry, so progress shows finished goods.
        gaita.tick();
    }
    save.commit();
    return int(preces.size());
}

// The edit right is checked before anything is read. Each mode leaves out the source item by its
// ISN, so it gets neither an update nor a log row, and it is not counted in the result.
int KopetAlgoritmus(db::Connection& c, const Lietotajs& l, qint64 prece, int rezims, qint64 grupa,
                    qint64 piegadatajs, const QHash<QString, QString>& formulas) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    std::vector<std::pair<qint64, QString>> preces;
    if (rezims == 1)
        preces = pcaPreces(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE ISPRGRUPA=:G AND ISN<>:I"),
                           {{"G", grupa}, {"I", prece}});
    else if (rezims == 2)
        preces = pcaPreces(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE ISN<>:I"), {{"I", prece}});
    else if (rezims == 3)
        preces =
            pcaPreces(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE ISPRKLIENT=:K AND ISN<>:I"),
                      {{"K", piegadatajs}, {"I", prece}});
    else
        throw core::Error(QStringLiteral("Nezināms kopēšanas veids %1").arg(rezims));
    // Each parameter is named after its column, as in "CENA1ALGORITM=:CENA1ALGORITM", which lets
    // the loop below bind values by column name alone.
    QStringList set;
    for (const QString& k : CenuAlgoritmuKolonnas())
        set << k + QStringLiteral("=:") + k;
    db::SaveScope save(c);
    // One statement serves all rows. The row key has its own name, ZISN, apart from the column
    // parameters.
    db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN=:ZISN").arg(set.join(QLatin1Char(','))));
    for (const auto& [isn, nosaukums] : preces) {
        for (const QString& k : CenuAlgoritmuKolonnas()) {
            // Trimming decides whether a value is empty and cleans the rounding number, so " 2 "
            // is stored as 2. A formula is stored with its spaces as given. A column missing from
            // the map also reads as empty, which clears it in every target row.
            const QString v = formulas.value(k).trimmed();
            if (v.isEmpty())
                u.setParam(k, db::Value());
            else if (k.contains(QLatin1String("ALGORAPAL")))
                u.setParam(k, v.toInt());
            else
                u.setParam(k, formulas.value(k));
        }
        u.setParam(u"ZISN", isn);
        u.exec();
        InsertOperacijaIB(c, lietotajs, QStringLiteral("KOPĒ CENU ALG."), nosaukums,
                          QStringLiteral("N_KLPREC"), core::today(), int(isn), QString(), {}, int(isn));
    }
    // Reached only when all rows and their log entries went through.
    save.commit();
    return int(preces.size());
}
