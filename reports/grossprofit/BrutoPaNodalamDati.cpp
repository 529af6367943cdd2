/*
 * Translates the breakdown text to and from its definition, builds the SQL of the gross-profit
 * list and of its row figures, and holds those figures for lookup. The statements share the text
 * fragments below, so sales and cost are worked out alike wherever they are summed.
 * BrutoRinduAprekins::ielasit has to run first: it fills the hashes that nodalasVertiba and
 * BrutoProcentsGrupa read without going back to the database, and before it they give 0 and no
 * value.
 */
#include "reports/grossprofit/BrutoPaNodalamDati.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The sales amount without VAT of the sales lines, the line's cost and their difference.
const QString Realiz = QStringLiteral(
    "(O_PRCOUT.CENA*(1.00+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)*O_PRCOUT.DAUDZUMS)*(1.00+COALESCE(O_PRCOUT."
    "SKONTO_ATL,0)/100.00)");
// A line without a cost price gives NULL, which SUM passes over: its sales still count, so the
// gross profit comes out too high by its cost. BrutoBezPasizmaksasSql counts such lines, along
// with those priced 0.
const QString Iep = QStringLiteral("O_PRCOUT.IEP_CENA*O_PRCOUT.DAUDZUMS");

// Sales lines reached from their waybill by its key; the "+ 0" keep the optimizer from starting at
// the goods or groups and reaching the lines from there.
const QString PardosanuRindas =
    QStringLiteral(" FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0");
// For statements that need the goods card or group of each line. It copies PardosanuRindas while
// the program starts, so it must stay below it in the file.
const QString Pardosanas =
    PardosanuRindas + QStringLiteral(" JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE + 0 JOIN "
                                     "N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA + 0");

const QString Periods = QStringLiteral(" O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");

// Call it after taking over the parameters of a condition, as that assignment replaces the whole
// set and would lose the dates.
void Periodam(db::Params& p, const QDate& no, const QDate& lidz) {
    p.set(QStringLiteral("DAT_NO"), QDateTime(no, QTime(0, 0)));
    p.set(QStringLiteral("DAT_LIDZ"), QDateTime(lidz, QTime(0, 0)));
}

} // namespace

QString AtverumaIeraksts::nosaukums() const {
    return QStringLiteral("ISNODALA_%1_%2").arg(nodala).arg(veids);
}

QString AtverumaDefinicija::AtverumaNodalas() const {
    QStringList k;
    for (const AtverumaIeraksts& e : nodalas)
        if (!k.contains(QString::number(e.nodala))) k << QString::number(e.nodala);
    return k.join(QLatin1Char(','));
}

bool AtverumaDefinicija::arBruto() const {
    for (const AtverumaIeraksts& e : nodalas)
        if (e.veids == QLatin1String("BRUTO")) return true;
    return false;
}

AtverumaDefinicija ParsetAtverumu(const QString& izveletieLauki) {
    // Eighteen digits fit a qint64, whose limit has nineteen, so a matching key cannot overflow.
    // ISNODALA_5_XYZ or an entry with no digits does not match, ok stays false and the entry is
    // dropped.
    static const QRegularExpression ieraksts(
        QStringLiteral("^ISNODALA_([0-9]{1,18})_(DAUDZ|IEP|PARD|BRUTO)$"));
    AtverumaDefinicija d;
    for (const QString& dala : izveletieLauki.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (dala.startsWith(QLatin1String("ISNODALA_"))) {
            const QRegularExpressionMatch m = ieraksts.match(dala);
            bool ok = false;
            const qint64 k = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
            // Repeated department entries are kept, unlike repeated captions; ielasit and
            // BrutoGrupuSql skip the repeats of a department themselves.
            if (ok) d.nodalas.push_back({k, m.captured(2)});
        } else if (!d.lauki.contains(dala)) {
            d.lauki << dala;
        }
    }
    return d;
}

// Captions move to the front, so |ISNODALA_5_IEP||Prece| parsed and written again becomes
// |Prece||ISNODALA_5_IEP|. The doubled bar between entries is why the parser skips empty parts.
QString AtverumaTeksts(const AtverumaDefinicija& d) {
    QString t;
    for (const QString& l : d.lauki)
        t += QLatin1Char('|') + l + QLatin1Char('|');
    for (const AtverumaIeraksts& e : d.nodalas)
        t += QLatin1Char('|') + e.nosaukums() + QLatin1Char('|');
    return t;
}

std::vector<AtverumaNodala> AtverumaNodalasSaraksts(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT N_DEPART.ISN, N_DEPART.GNOS FROM N_DEPART WHERE N_DEPART.ISN != 1 "
                                  "ORDER BY N_DEPART.GNOS"));
    std::vector<AtverumaNodala> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt64(), q.field(1).asString()});
    return r;
}

QString AtverumaEtikete(const QString& veids) {
    if (veids == QLatin1String("DAUDZ")) return QStringLiteral("Realiz.daudz. ");
    if (veids == QLatin1String("IEP")) return QStringLiteral("Iep.summa ");
    if (veids == QLatin1String("PARD")) return QStringLiteral("Pārd.summa ");
    return QStringLiteral("Bruto peļņa ");
}

QString AtverumaVirsraksts(const QString& veids, const QString& nodala) {
    if (veids == QLatin1String("DAUDZ")) return QStringLiteral("Realiz.daudz.") + nodala;
    if (veids == QLatin1String("IEP")) return QStringLiteral("Iep.summa ") + nodala;
    if (veids == QLatin1String("PARD")) return QStringLiteral("Realiz.summa ") + nodala;
    return QStringLiteral("Bruto peļņa ") + nodala;
}

// These must stay output columns of BrutoSarakstaSql, which hands them to KartosanasTeksts for its
// sort text.
QStringList BrutoSarakstaLauki() {
    return {QStringLiteral("ARTIKULS"),     QStringLiteral("PRECE"),       QStringLiteral("PIEGADATAJS"),
            QStringLiteral("PR_GRUPA"),     QStringLiteral("DAUDZUMS"),    QStringLiteral("IEP_SUMMA"),
            QStringLiteral("REALIZ_SUMMA"), QStringLiteral("BRUTO_SUMMA"), QStringLiteral("ISPRECE"),
            QStringLiteral("ISPARENT"),     QStringLiteral("ISPRGRUPA")};
}

BrutoSql BrutoSarakstaSql(const BrutoPieprasijums& p) {
    // Summed per goods item first and named after: the goods item decides its name, article, group and
    // supplier, so the rows are those of a grouping by all of them, without sorting every line by its
    // names. The goods filter names only the goods card and its group, which are the same for every
    // line of a goods item, so it applies to the summed rows: each line then costs no lookup of its
    // goods card and group, only each goods item once.
    BrutoSql r;
    QString kur;
    if (!p.atlase.isEmpty()) {
        kur = QStringLiteral(" WHERE ") + p.atlase.sql(PrecuAtlasesKolonnas());
        r.parametri = p.atlase.params();
    }
    r.teksts =
        QStringLiteral(
            "SELECT N_KLIENT.GNOS PIEGADATAJS, N_PRGRUP.GNOS PR_GRUPA, N_KLPREC.ARTIKULS, N_KLPREC.GNOS "
            "PRECE, N_PRGRUP.ISPARENT, N_PRGRUP.ISN ISPRGRUPA, X.ISPRECE, X.DAUDZUMS, X.IEP_SUMMA, "
            "X.REALIZ_SUMMA, X.REALIZ_SUMMA - X.IEP_SUMMA BRUTO_SUMMA FROM (SELECT O_PRCOUT.ISPRECE, "
            "SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, SUM(%1) IEP_SUMMA, SUM(%2) REALIZ_SUMMA")
            .arg(Iep, Realiz) +
        PardosanuRindas + QStringLiteral(" WHERE") + Periods +
        QStringLiteral(
            " GROUP BY O_PRCOUT.ISPRECE) X JOIN N_KLPREC ON N_KLPREC.ISN = X.ISPRECE JOIN N_PRGRUP "
            "ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
            "N_KLPREC.ISPRKLIENT") +
        kur + KartosanasTeksts(p.kartosana, BrutoSarakstaLauki(), QStringLiteral("PRECE"));
    Periodam(r.parametri, p.DatNo, p.DatLidz);
    return r;
}

BrutoSql BrutoBezPasizmaksasSql(const BrutoPieprasijums& p) {
    // the list's lines and goods conditions, as its statement has them
    BrutoSql r;
    // The goods filter works on single lines here, so the goods card, group and supplier are
    // joined before counting; the same inner joins leave out the lines the list leaves out.
    r.teksts = QStringLiteral("SELECT COUNT(*)") + Pardosanas +
               QStringLiteral(" LEFT JOIN N_KLIENT ON N_KLIENT.ISN = N_KLPREC.ISPRKLIENT WHERE "
                              "(O_PRCOUT.IEP_CENA = 0 OR O_PRCOUT.IEP_CENA IS NULL) AND") +
               Periods;
    if (!p.atlase.isEmpty()) {
        r.teksts += QStringLiteral(" AND ") + p.atlase.sql(PrecuAtlasesKolonnas());
        r.parametri = p.atlase.params();
    }
    Periodam(r.parametri, p.DatNo, p.DatLidz);
    return r;
}

double BrutoSummas::vertiba(const QString& veids) const {
    if (veids == QLatin1String("DAUDZ")) return DAUDZUMS;
    if (veids == QLatin1String("IEP")) return IEP_SUMMA;
    if (veids == QLatin1String("PARD")) return REALIZ_SUMMA;
    return BRUTO_SUMMA();
}

BrutoSql BrutoNodalasSql(const BrutoPieprasijums& p, qint64 nodala) {
    // driven from the department-and-date index of the waybills
    BrutoSql r;
    // The column order is fixed by ielasit, which fills BrutoSummas by position: quantity, cost,
    // sales. The goods filter is not applied, so goods the list leaves out are read too.
    r.teksts =
        QStringLiteral("SELECT O_PRCOUT.ISPRECE, SUM(O_PRCOUT.DAUDZUMS), SUM(%1), SUM(%2)").arg(Iep, Realiz) +
        PardosanuRindas + QStringLiteral(" WHERE O_PAVOUT.ISNODALA = :ISNODALA AND") + Periods +
        QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE");
    r.parametri.set(QStringLiteral("ISNODALA"), nodala);
    Periodam(r.parametri, p.DatNo, p.DatLidz);
    return r;
}

// The goods filter is left out, so a row's share is taken of its whole group, including goods that
// the list does not show.
BrutoSql BrutoGrupuSql(const BrutoPieprasijums& p) {
    std::vector<qint64> nodalas;
    for (const AtverumaIeraksts& e : p.definicija.nodalas)
        if (std::find(nodalas.begin(), nodalas.end(), e.nodala) == nodalas.end()) nodalas.push_back(e.nodala);
    // built at once: growing a vector of values by push_back trips a false maybe-uninitialized of GCC
    const db::Condition nod =
        nodalas.empty() ? db::Condition()
                        : db::Condition().add(QStringLiteral("O_PAVOUT.ISNODALA"), db::Op::In,
                                              std::vector<db::Value>(nodalas.begin(), nodalas.end()));
    BrutoSql r;
    // without a department in the definition the list's own rows are every department's: so is the group's
    r.teksts = QStringLiteral("SELECT N_KLPREC.ISPRGRUPA, SUM(%1) - SUM(%2)").arg(Realiz, Iep) + Pardosanas +
               QStringLiteral(" WHERE ") +
               (nodalas.empty() ? QStringLiteral("1 = 1")
                                : nod.sql(db::ColumnList{QStringLiteral("O_PAVOUT.ISNODALA")})) +
               QStringLiteral(" AND") + Periods + QStringLiteral(" GROUP BY N_KLPREC.ISPRGRUPA");
    if (!nodalas.empty()) r.parametri = nod.params();
    Periodam(r.parametri, p.DatNo, p.DatLidz);
    return r;
}

void BrutoRinduAprekins::ielasit(db::Connection& c, db::Transaction* tr, const BrutoPieprasijums& p,
                                 ui::IProgress& gaita) {
    m_kategorijas.clear();
    m_nodalas.clear();
    m_grupas.clear();
    // True with no entries or with a BRUTO entry. Entries 5 DAUDZ and 15 IEP make it false: the
    // group statement is not run and BrutoProcentsGrupa gives no value.
    m_arBruto = p.definicija.arBruto() || p.definicija.nodalas.empty();
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP"), tr);
        for (q.open(); !q.eof(); q.next())
            m_kategorijas.insert(q.field(0).asInt64(), q.field(1).asString());
    }
    // Counted in entries, not departments, and the tick below comes before the repeat check so
    // that the count is reached: 5 DAUDZ, 5 IEP and 15 BRUTO tick 3 + 1 times for two department
    // statements and one group statement.
    gaita.setRange(int(p.definicija.nodalas.size()) + (m_arBruto ? 1 : 0));
    for (const AtverumaIeraksts& e : p.definicija.nodalas) {
        gaita.tick();
        if (m_nodalas.contains(e.nodala)) continue;
        // Makes the department's hash even if no rows follow, so contains recognises a later entry
        // of a department without sales.
        QHash<qint64, BrutoSummas>& summas = m_nodalas[e.nodala];
        const BrutoSql s = BrutoNodalasSql(p, e.nodala);
        db::Query q(c, s.teksts, tr);
        q.setParams(s.parametri);
        for (q.open(); !q.eof(); q.next())
            summas.insert(q.field(0).asInt64(),
                          {q.field(1).asDouble(), q.field(2).asDouble(), q.field(3).asDouble()});
    }
    if (!m_arBruto) return;
    gaita.tick();
    const BrutoSql s = BrutoGrupuSql(p);
    db::Query q(c, s.teksts, tr);
    q.setParams(s.parametri);
    for (q.open(); !q.eof(); q.next())
        m_grupas.insert(q.field(0).asInt64(), q.field(1).asDouble());
}

double BrutoRinduAprekins::nodalasVertiba(const AtverumaIeraksts& e, qint64 prece) const {
    // A missing department or goods item yields a default BrutoSummas, hence 0. The outer value
    // call copies a QHash, which shares its data until changed.
    return m_nodalas.value(e.nodala).value(prece).vertiba(e.veids);
}

std::optional<double> BrutoProcentsNoRealizacijas(double brutoSumma, double realizSumma) {
    // A gross profit of 50 on sales of 200 gives 25; sales of 0 would divide by zero.
    if (realizSumma == 0) return std::nullopt;
    return brutoSumma / realizSumma * 100;
}

std::optional<double> BrutoRinduAprekins::BrutoProcentsGrupa(qint64 grupa, double brutoSumma) const {
    const double g = m_grupas.value(grupa);
    // A group without sales is missing from the hash and reads as 0, so it ends here too. The sign
    // follows both figures: a row of 10 in a group of -50 gives -20.
    if (!m_arBruto || g == 0) return std::nullopt;
    return brutoSumma / g * 100;
}
