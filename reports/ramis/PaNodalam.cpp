/*
 * Previews one report form for the whole department choice, then once for each department read
 * from N_DEPART, changing the form's conditions, selection text and output file name before each
 * preview. The same form object carries these settings from run to run, so each pass sets all four
 * again. Department names go through FailaVardaDala before they become part of a file name.
 */
#include "reports/ramis/PaNodalam.h"

#include "common/output/AtskaitesForma.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

std::vector<std::pair<int, QString>> AtlasitasNodalas(db::Connection& c, const db::Condition& nodalasIsn) {
    db::ColumnList isn;
    isn.add(QStringLiteral("ISN"), QStringLiteral("ISN"));
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART") +
                       (nodalasIsn.isEmpty() ? QString() : QStringLiteral(" WHERE ") + nodalasIsn.sql(isn)) +
                       QStringLiteral(" ORDER BY ISN"));
    // The SQL above holds the condition's placeholders, so its values must be bound before open.
    nodalasIsn.bind(q);
    std::vector<std::pair<int, QString>> r;
    for (q.open(); !q.eof(); q.next())
        r.emplace_back(q.field(u"ISN").asInt(), q.field(u"GNOS").asString());
    return r;
}

QString FailaVardaDala(const QString& nosaukums) {
    QString t = nosaukums;
    // "A/B: 1..2" becomes "A_B_ 1..2" here and "A_B_ 1_2" after the next step. Trimming comes
    // last, so a name of blanks ends up empty and turns into "_".
    t.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    t.replace(QStringLiteral(".."), QStringLiteral("_"));
    t = t.trimmed();
    return t.isEmpty() ? QStringLiteral("_") : t;
}

void SkatitPaNodalam(TAtskaitesForma& f, QWidget* owner, db::Connection& c, const db::Condition& nodalas,
                     const db::Condition& nodalasIsn, const QString& nodaluTeksts) {
    f.UzstaditNosacijumu(QStringLiteral("NodalasWhere"), nodalas);
    f.UzstaditNosacijumu(QStringLiteral("NodalasIsnWhere"), nodalasIsn);
    f.UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), nodaluTeksts);
    f.UzstaditOpciju(QStringLiteral("IzvadesFails"), QStringLiteral("ApgrPaNodalam_Kop.XLSX"));
    f.Skatit(owner);

    for (const auto& [atslega, nosaukums] : AtlasitasNodalas(c, nodalasIsn)) {
        f.UzstaditNosacijumu(QStringLiteral("NodalasWhere"),
                             db::Condition().add("ISNODALA", db::Op::Equal, {atslega}));
        f.UzstaditNosacijumu(QStringLiteral("NodalasIsnWhere"),
                             db::Condition().add("ISN", db::Op::Equal, {atslega}));
        f.UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), nosaukums);
        f.UzstaditOpciju(QStringLiteral("IzvadesFails"), QStringLiteral("ApgrPaNodalam_") +
                                                             FailaVardaDala(nosaukums) +
                                                             QStringLiteral(".XLS"));
        f.Skatit(owner);
    }
}
