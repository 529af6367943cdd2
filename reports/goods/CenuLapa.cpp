/*
 * Shared base of the price list reports: it checks the chosen price number, composes the goods
 * query from the selections and binds its parameters. PirmsVaicajuma must run before Parametri,
 * because it fills m_params together with m_sql. Derived reports shape the query through hooks
 * such as IzvelesSaraksts, ArAtlikumuIzveli and ArPiegadatajuSavienojumu.
 */
#include "reports/goods/CenuLapa.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Clock.h"

#include "common/data/Kludas.h"
#include "common/data/Valodas.h"

TPrCenuLapa::TPrCenuLapa(db::Connection& db, const QString& name, const QString& caption)
    : TPrAtskaite(db, name, caption) {}

// Accepts whole numbers from 1 to 16, with spaces around them allowed: " 7 " gives 7, while "17",
// "abc" and an empty text give 0, which PirmsVaicajuma treats as an error.
int TPrCenuLapa::CenasNumurs(const QString& teksts) {
    bool ok = false;
    const int n = teksts.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 16 ? n : 0;
}

// A valid Sodiena takes the place of the clock, so a report can be run as of a fixed date.
QDate TPrCenuLapa::sodiena() const {
    return Sodiena.isValid() ? Sodiena : core::today();
}

db::ColumnList TPrCenuLapa::Kolonnas() const {
    return CenuLapasKolonnas();
}

db::ColumnList CenuLapasKolonnas() {
    db::ColumnList k;
    // ISNODALA points to O_TEKATLIK, a table the query joins only for goods in stock. A department
    // condition may therefore be added only in that case.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_TEKATLIK.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("N_KLPREC.ISN"));
    for (const char* g : {"N_KLPREC.ISPAPILDGRUP1", "N_KLPREC.ISPAPILDGRUP2", "N_KLPREC.ISPAPILDGRUP3"})
        k.add(QString::fromLatin1(g), QString::fromLatin1(g));
    return k;
}

// Any value of Kartosana other than 1 sorts by article within the group.
QString TPrCenuLapa::Kartot() const {
    return Kartosana == 1 ? QStringLiteral(" ORDER BY N_PRGRUP.GNOS, N_KLPREC.GNOS ")
                          : QStringLiteral(" ORDER BY N_PRGRUP.GNOS, N_KLPREC.ARTIKULS ");
}

void TPrCenuLapa::PirmsVaicajuma() {
    // Both are emptied first, so a rejected price number leaves no query or parameters from an
    // earlier run.
    m_sql.clear();
    m_params = {};
    m_cenasNr = CenasNumurs(CenasNr);
    if (m_cenasNr == 0) {
        NavVaicajuma = true;
        VaicajumaKluda(
            TranslateLine(QStringLiteral("TPrCenuLapa"), QStringLiteral("CenasNr1"),
                          QStringLiteral("Cenas numuram jābūt veselam skaitlim no 1 līdz 16 !!!")));
        return;
    }
    const bool arAtlikumiem = ArAtlikumuIzveli() && TikaiArAtlikumiem;
    // A column name cannot be bound as a parameter, so the number becomes part of the SQL text.
    const QString cena = QStringLiteral("N_KLPREC.PARDCENA%1").arg(KolonnasNr());
    // Goods with several stock rows would appear once per row after the join; DISTINCT folds them
    // into one, as long as IzvelesSaraksts adds no column that differs between those rows.
    m_sql = QStringLiteral("SELECT ") + (arAtlikumiem ? QStringLiteral("DISTINCT ") : QString()) +
            QStringLiteral(
                "N_KLPREC.ISN ISPRECE, N_PRGRUP.GNOS GRUPA, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, ") +
            IzvelesSaraksts(cena) +
            QStringLiteral(" FROM N_KLPREC INNER JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN ");
    if (arAtlikumiem) m_sql += QStringLiteral("INNER JOIN O_TEKATLIK ON N_KLPREC.ISN = O_TEKATLIK.ISPRECE ");
    // The outer join keeps goods that have no supplier in the list.
    if (ArPiegadatajuSavienojumu())
        m_sql += QStringLiteral("LEFT OUTER JOIN N_KLIENT ON N_KLPREC.ISPRKLIENT = N_KLIENT.ISN ");

    db::Condition atlase;
    const db::Condition* const visi[] = {arAtlikumiem && ArNodalam() ? &NodaluWhere : nullptr,
                                         &PrecuGrupuWhere,
                                         &PiegadatajuWhere,
                                         &PrecuWhere,
                                         &Papild1GrupuWhere,
                                         &Papild2GrupuWhere,
                                         &Papild3GrupuWhere};
    for (const db::Condition* n : visi)
        if (n) atlase.add(*n);
    // The stock test already opens the WHERE clause, so the selections follow with AND; without it
    // they open the clause themselves, and with neither the clause stays empty.
    QString where = arAtlikumiem ? QStringLiteral("WHERE O_TEKATLIK.ATLIKUMS > 0 ") : QString();
    if (!atlase.isEmpty())
        where +=
            (where.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + atlase.sql(Kolonnas());
    m_sql += where;
    m_params = atlase.params();
}

void TPrCenuLapa::Parametri() {
    for (const auto& [nosaukums, vertiba] : m_params.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// The price number is kept as text and checked only in PirmsVaicajuma, so a wrong entry is
// reported when the report runs.
bool TPrCenuLapa::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("CenasNr"))
        CenasNr = vertiba.toString();
    else if (nosaukums == QLatin1String("TikaiArAtlikumiem"))
        TikaiArAtlikumiem = vertiba.toBool();
    else
        return false;
    return true;
}

void TPrCenuLapa::VaicajumaKluda(const QString& kluda) {
    CenuLapasKluda(*this, kluda);
}

// Builds the error's origin from the form name: a form named "PrX" reports as
// "TPrX::QuickRep1BeforePrint".
void CenuLapasKluda(const TDrukasForma& forma, const QString& kluda) {
    FormasKluda(forma, QLatin1Char('T') + forma.FormasVards() + QStringLiteral("::QuickRep1BeforePrint"),
                TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                              QStringLiteral("Kļūda:\n")) +
                    kluda);
}
