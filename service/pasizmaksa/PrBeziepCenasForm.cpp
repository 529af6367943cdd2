/*
 * Builds the report of unpriced document lines as a UNION of four selects, one for each document
 * kind. PirmsVaicajuma writes the whole statement into m_sql and its condition values into
 * m_params; BazesSql hands out the text and Parametri binds the values, so it has to run before
 * both. The conditions are already inside the separate selects, and Kolonnas and Nosacijumi
 * therefore return nothing. Each select gives its kind number as FLAG, which a calculated field
 * turns into text as rows are read.
 */
#include "service/pasizmaksa/PrBeziepCenasForm.h"

#include "platform/registry/RegKey.h"
#include "platform/report/Columns.h"

namespace {

// The document kinds' names, by the kind number each part gives its rows.
QString VeidaTeksts(int flag) {
    switch (flag) {
    case 1:
        return QStringLiteral("Izrakstīšanas P/Z");
    case 2:
        return QStringLiteral("Pārvietošanas P/Z");
    case 3:
        return QStringLiteral("Atgriešanas P/Z");
    case 4:
        return QStringLiteral("Preču atlikumi");
    default:
        // An unknown kind gives an empty text, not an error, so a further select in the union
        // needs its own case here.
        return {};
    }
}

} // namespace

TPrBeziepCenas::TPrBeziepCenas(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrBeziepCenas"), QStringLiteral("PRECE BEZ IEPIRKUMA CENAS")) {
    BezHronometra = true;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;
    VeidotAtlasesJoslu({QStringLiteral("NodaluAtlase"), QStringLiteral("PrecuAtlase")});
    // The label's top is the band's height before it grows below, which puts the label just under
    // the present content. It stays disabled until PirmsVaicajuma finds the setting on.
    rep::Element* bez = QRBand1->addLabel(QStringLiteral("lbBezPakalpojuma"), 0, QRBand1->height, 60, 4,
                                          QStringLiteral("Bez pakalpojumiem"));
    bez->font = rep::defaultFont(8, true);
    QRBand1->height += 4.5;
    bez->enabled = false;

    ReportSQL.addCalcField(QStringLiteral("FlagTXT"), db::FieldType::Text, 30);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"FlagTXT").setValue(VeidaTeksts(ds.field(u"FLAG").asInt()));
    };
    rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                    {{.caption = "Artikuls", .field = "ARTIKULS", .width = 28},
                     {.caption = "Zovade nosaukums", .field = "PRECE", .width = 70, .stretch = true},
                     {.caption = "Pavadzīmes Nr", .field = "NR_PAVADZ", .width = 28},
                     {.caption = "Pavadzīmes veids", .field = "FlagTXT", .width = 34},
                     {.caption = "Datums", .field = "DATUMS", .width = 22, .mask = "dd.MM.yyyy"}});
}

// The two transfer conditions are kept apart because they apply to different columns of O_PARPAV;
// other names go on to the base class.
void TPrBeziepCenas::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("NodaluNoWhere"))
        NodaluNoWhere = nosacijums;
    else if (loceklis == QLatin1String("NodaluUzWhere"))
        NodaluUzWhere = nosacijums;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

// The registry is read on every call, so a changed setting counts from the next query. A missing
// key or value means services stay in the report.
bool TPrBeziepCenas::BezPakalpojumiem() {
    reg::RegKey r;
    if (!r.openKey(reg::root() + QStringLiteral("\\IepCenSad"), false) ||
        !r.valueExists(QStringLiteral("PakalpojumusNe")))
        return false;
    return r.readBool(QStringLiteral("PakalpojumusNe"));
}

void TPrBeziepCenas::PirmsVaicajuma() {
    // Read once for both uses, so the label on the page and the filter in the SQL cannot disagree.
    const bool bezPakalpojumiem = BezPakalpojumiem();
    if (rep::Element* e = QuickRep1.element(QStringLiteral("lbBezPakalpojuma")))
        e->enabled = bezPakalpojumiem;
    // A null PAKALPOJ counts as goods; comparing with 'F' alone would drop those rows, as null
    // equals nothing in SQL.
    const QString pakalpojumi =
        bezPakalpojumiem ? QStringLiteral(" AND (N_KLPREC.PAKALPOJ IS NULL OR N_KLPREC.PAKALPOJ = 'F')")
                         : QString();
    db::Condition visi;
    // Gives an " AND ..." piece, or nothing for an empty condition, so the statement stays valid.
    // The column list ties the condition's own name to the column of the select at hand: ISPRECE
    // becomes O_PRCOUT.ISPRECE for sales and O_PARPRC.ISPRECE for transfers.
    const auto un = [&visi](const db::Condition& n, const char* kolonna, const char* sql) {
        if (n.isEmpty()) return QString();
        visi.add(n);
        return QStringLiteral(" AND ") +
               n.sql(db::ColumnList().add(QString::fromLatin1(kolonna), QString::fromLatin1(sql)));
    };
    // one document and goods item a row: a document's several lines of one goods item give one; the
    // whole last day counts, whatever the documents' time
    const auto dala = [](const char* galva, const char* rindas, const char* saite, int flag) {
        // For sales the join reads O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN. The four selects share this
        // column list, which UNION needs and OrderBy relies on, since it sorts by position: kind,
        // date, article, name, number.
        return QStringLiteral(
                   "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, %1.NR_PAVADZ, %4 FLAG, %1.DATUMS "
                   "FROM %1 JOIN %2 ON %2.%3 = %1.ISN JOIN N_KLPREC ON N_KLPREC.ISN = %2.ISPRECE "
                   "WHERE %1.DATUMS >= :DATNO AND %1.DATUMS < CAST(:DATLIDZ AS TIMESTAMP) + 1")
            .arg(QLatin1String(galva), QLatin1String(rindas), QLatin1String(saite), QString::number(flag));
    };
    QString parvietosana;
    if (!NodaluNoWhere.isEmpty()) {
        // a transfer counts for a chosen department at either end
        QString no = NodaluNoWhere.sql(
            db::ColumnList().add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO")));
        visi.add(NodaluNoWhere);
        if (!NodaluUzWhere.isEmpty()) {
            no += QStringLiteral(" OR ") +
                  NodaluUzWhere.sql(db::ColumnList().add(QStringLiteral("ISNODALAUZ"),
                                                         QStringLiteral("O_PARPAV.ISNODALAUZ")));
            visi.add(NodaluUzWhere);
        }
        // The brackets hold the OR together. AND binds tighter, so without them the target half
        // would let in transfers outside the period or with a price.
        parvietosana = QStringLiteral(" AND (") + no + QLatin1Char(')');
    }
    // Plain UNION is what merges repeated lines: two unpriced lines of one article in one waybill
    // are equal in all five columns and give one row. UNION ALL would show both.
    m_sql = dala("O_PAVOUT", "O_PRCOUT", "ISPAVOUT", 1) +
            QStringLiteral(" AND (O_PRCOUT.IEP_CENA = 0 OR O_PRCOUT.IEP_CENA IS NULL)") +
            un(NodaluWhere, "ISNODALA", "O_PAVOUT.ISNODALA") + un(PrecuWhere, "ISPRECE", "O_PRCOUT.ISPRECE") +
            pakalpojumi + QStringLiteral(" UNION ") + dala("O_PARPAV", "O_PARPRC", "ISPARVPAV", 2) +
            QStringLiteral(" AND (O_PARPRC.CENA = 0 OR O_PARPRC.CENA IS NULL)") + pakalpojumi +
            un(PrecuWhere, "ISPRECE", "O_PARPRC.ISPRECE") + parvietosana + QStringLiteral(" UNION ") +
            dala("O_ATGPAV", "O_ATGPRC", "ISATGPAV", 3) +
            QStringLiteral(
                " AND O_ATGPAV.FROM_WHAT = 2 AND (O_ATGPRC.IEP_CENA = 0 OR O_ATGPRC.IEP_CENA IS NULL)") +
            pakalpojumi + QStringLiteral(" UNION ") + dala("O_PRATL_PAV", "O_PRATL_PRC", "ISPRATLPAV", 4) +
            QStringLiteral(" AND (O_PRATL_PRC.IEP_CENA = 0 OR O_PRATL_PRC.IEP_CENA IS NULL) AND "
                           "O_PRATL_PRC.DAUDZUMS <> 0") +
            pakalpojumi;
    // Replaced together with m_sql, so the values belong to the text just built.
    m_params = visi.params();
}

void TPrBeziepCenas::Parametri() {
    TPrAtskaite::Parametri();
    for (const auto& [n, v] : m_params.items())
        ReportSQL.setParam(n, v);
}
