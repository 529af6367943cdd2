/*
 * Prints an excise transfer waybill in one of two layouts, chosen once by the constructor's veids
 * and kept in m_veids. The constructor builds the bands and the calculated certificate fields but
 * sets no SQL. QuickRep1BeforePrint reads the run values first, then lets rindasSql build the
 * query from them, binds the transfer's key and opens it. A second query fills m_soferis, which a
 * title label reads when it prints. Values of the transfer and both departments repeat on each
 * line's row, so the title and the totals can take them from the current row.
 */
#include "documents/parvietosana/druka/PrParvAkcizesForm.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

// Depends on m_veids and KartotPecGrupas2Nos, so it has to be called after the run values are
// read. Its column aliases are the names the constructor's bands and lambdas look up; renaming one
// here means renaming it there too.
QString TPrParvAkcizes::rindasSql() const {
    const bool alk = m_veids == Veids::Alkohols;
    // the alcohol layout prices the sale columns at the goods' current VAT, the tobacco one at the line's
    const QString pvn = alk ? QStringLiteral("N_KLPREC.NODOKLIS") : QStringLiteral("O_PARPRC.NODOKLIS");
    // Sale prices get VAT added and purchase prices do not: PARD_CENA 10.00 at rate 21 gives
    // 12.10, and three pieces give a PARD_SUMMA of 36.30. KOPSUMMA adds the two purchase totals
    // with null as 0, so a missing VAT part does not make the whole total null. %1 and %2 take
    // fixed column names from this method, not values; the transfer's key stays a parameter.
    QString sql =
        QStringLiteral(
            "SELECT O_PARPRC.DAUDZUMS, O_PARPRC.ISSERTIF, O_PARPRC.ISN, O_PARPRC.ISPARVPAV, "
            "O_PARPRC.NODOKLIS, "
            "O_PARPRC.CENA, O_PARPRC.DAUDZUMS*O_PARPRC.CENA SUMMA, O_PARPRC.PARD_CENA*(1+COALESCE(%1,0)/100) "
            "PARD_CENA, O_PARPRC.DAUDZUMS*O_PARPRC.PARD_CENA*(1+COALESCE(%1,0)/100) PARD_SUMMA, "
            "N_KLPREC.GNOS "
            "PRECE, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, N_KLPREC.SKKASTE, N_KLPREC.LITRAZA, "
            "N_KLPREC.DERDIENAS, N_KLPREC.ISPRKLIENT, N_KLPREC.PARDCENA9 CENA9, N_KLPREC.ALKOHOLS, "
            "O_PARPAV.DATUMS, O_PARPAV.DAT_PIEGADE, O_PARPAV.NR_PAVADZ, O_PARPAV.ISMASINA, "
            "O_PARPAV.PZ_SERIJA, "
            "COALESCE(O_PARPAV.IEPBEZPVNSUMMA,0)+COALESCE(O_PARPAV.IEPPVNSUMMA,0) KOPSUMMA, "
            "O_PARPAV.IEPPVNSUMMA, O_PARPAV.IEPBEZPVNSUMMA, N_DEPARTUZ.GNOS KLIENTS, N_DEPARTUZ.ADRESE, "
            "N_DEPARTUZ.TIRDZNADR, N_DEPARTUZ.REGNR, N_DEPARTUZ.NODOKLA_NR, N_DEPARTUZ.BANKNOS, "
            "N_DEPARTUZ.BANKKODS, N_DEPARTUZ.BANKKONTS, N_DEPARTUZ.%2 LICENCE, N_DEPART.GNOS NOS_GNOS, "
            "N_DEPART.REGNR NOS_REGNR, N_DEPART.NODOKLA_NR NOS_NODOKLA_NR, N_DEPART.ADRESE NOS_ADRESE, "
            "N_DEPART.TIRDZNADR NOS_TIRDZNADR, N_DEPART.BANKNOS NOS_BANKNOS, N_DEPART.BANKKODS NOS_BANKKODS, "
            "N_DEPART.BANKKONTS NOS_BANKKONTS, N_DEPART.BANKNOS2 NOS_BANKNOS2, N_DEPART.BANKKODS2 "
            "NOS_BANKKODS2, "
            "N_DEPART.BANKKONTS2 NOS_BANKKONTS2, N_DEPART.%2 LICENCE_NOSUT FROM O_PARPAV JOIN O_PARPRC ON "
            "O_PARPRC.ISPARVPAV = O_PARPAV.ISN JOIN N_KLPREC ON N_KLPREC.ISN = O_PARPRC.ISPRECE LEFT JOIN "
            "N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALANO LEFT JOIN N_DEPART N_DEPARTUZ ON N_DEPARTUZ.ISN "
            "= "
            "O_PARPAV.ISNODALAUZ ")
            .arg(pvn, alk ? QStringLiteral("LICENCE") : QStringLiteral("IZRKOMENTARS"));
    // The group is needed just for sorting by GNOS2. The left join keeps goods that belong to no
    // group.
    if (alk) sql += QStringLiteral("LEFT JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA ");
    sql += QStringLiteral("WHERE O_PARPAV.ISN = :ISPARVPAV");
    // Alcohol lines are sorted either by group and goods name or by certificate, which puts lines
    // with the same certificate next to each other. O_PARPRC.ISN comes last in each order, so
    // lines that are otherwise equal keep the same sequence on every print.
    if (alk)
        sql += KartotPecGrupas2Nos ? QStringLiteral(" ORDER BY N_PRGRUP.GNOS2, N_KLPREC.GNOS, O_PARPRC.ISN")
                                   : QStringLiteral(" ORDER BY O_PARPRC.ISSERTIF, O_PARPRC.ISN");
    else
        sql += QStringLiteral(" ORDER BY O_PARPRC.ISN");
    return sql;
}

// The base class is initialised before m_veids, so the report name is chosen from the veids
// argument. Reading m_veids at that point would read an uninitialised member.
TPrParvAkcizes::TPrParvAkcizes(db::Connection& db, Veids veids)
    : TParvDrukasForma(
          db, veids == Veids::Alkohols ? QStringLiteral("PrParvAlkoholaPZ") : QStringLiteral("PrParvTabaka"),
          QStringLiteral("Pavadzīme")),
      m_veids(veids) {
    const bool alk = veids == Veids::Alkohols;
    // The lines are inner-joined, so a transfer without any gives no row at all; the form is still
    // printed then.
    QuickRep1.printIfEmpty = true;
    // Both fields are declared for both layouts, but a layout fills just one of them: Sertifikats
    // for alcohol, PreceUnSertifikats for tobacco.
    ReportSQL.addCalcField(QStringLiteral("Sertifikats"), db::FieldType::Text, 800);
    ReportSQL.addCalcField(QStringLiteral("PreceUnSertifikats"), db::FieldType::Text, 250);
    // Runs for the rows after the constructor has returned, so alk is captured by value; a
    // reference to that local would dangle.
    ReportSQL.onCalcFields = [this, alk](db::DataSet& ds) {
        const int s = ds.field(u"ISSERTIF").asInt();
        // Looks up one column, named by k, of the N_SERTIF row whose key is s. The callers check
        // the key first, so keys 0 and 1 cause no lookup.
        const auto sert = [this, s](const char* k) {
            return GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), s, QString::fromLatin1(k));
        };
        if (alk) {
            // With key 0 or 1 the field stays unset, and the band under the line is then skipped.
            // Otherwise GNOS "A1" and GNOS2 "B2" give "Sertif :A1 B2".
            if (s != 0 && s != 1)
                ds.field(u"Sertifikats")
                    .setValue(QStringLiteral("Sertif :") + sert("GNOS") + QLatin1Char(' ') + sert("GNOS2"));
        } else {
            // always, so a line without a certificate (key 0 or the catch-all 1) ends in "//"
            ds.field(u"PreceUnSertifikats")
                .setValue(ds.field(u"PRECE").asString() + QStringLiteral("//") +
                          (s > 1 ? sert("GNOS") : QString()));
        }
    };
    // CENA and PARD_CENA have no mask in the table below, so their decimals come from here: three
    // for the purchase price, two for the sale price.
    ReportSQL.setDisplayFormat(QStringLiteral("CENA"), QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(QStringLiteral("PARD_CENA"), QStringLiteral("#0.00"));
    for (const char* f : {"KOPSUMMA", "IEPPVNSUMMA", "IEPBEZPVNSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);

    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 86);
    rep::Element* virs = t->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 190, 7, QString());
    virs->font = rep::defaultFont(13, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    virs->onPrint = [this](QString& x) {
        x = QStringLiteral("Pavadzīme ") + ReportSQL.field(u"PZ_SERIJA").asString() + QLatin1Char(' ') +
            ReportSQL.field(u"NR_PAVADZ").asString();
    };
    rep::Element* dv = t->addLabel(QStringLiteral("lbDatumsVardiem"), 0, 8, 90, 4.5, QString());
    dv->font = f8;
    dv->onPrint = [this](QString& x) { x = DatumsVardiem(ReportSQL.field(u"DATUMS").asDate()); };
    // Draws one department's block: a heading at y, five rows on the left and the bank and licence
    // rows from 115 on the right. Rows start 5 below the heading and are 4.5 apart, so y = 14 puts
    // them at 19, 23.5, 28, 32.5 and 37. The prefix keeps element names apart, NosGNOS and SanGNOS
    // for instance. It captures by reference and must not be kept beyond the constructor.
    const auto bloks = [&](double y, const char* virsraksts, const char* prefikss, bool nosutitajs) {
        t->addLabel(QStringLiteral("lb%1").arg(QLatin1String(prefikss)), 0, y, 60, 4.5,
                    QString::fromUtf8(virsraksts))
            ->font = b8;
        const QString p = QLatin1String(prefikss);
        const char* kreisie[][2] = {{"Nosaukums:", "GNOS"},
                                    {"Reģ. numurs:", "REGNR"},
                                    {"Nod. maks. kods:", "NODOKLA_NR"},
                                    {"Juridiskā adrese:", "ADRESE"},
                                    {"Noliktavas adrese:", "TIRDZNADR"}};
        for (int i = 0; i < 5; ++i) {
            QString kol = QString::fromLatin1(kreisie[i][1]);
            // Maps a base name to the query's alias. The sender's columns carry the prefix, so
            // GNOS becomes NOS_GNOS; the recipient's keep their name, except that GNOS is selected
            // as KLIENTS.
            kol = nosutitajs ? QStringLiteral("NOS_") + kol
                             : (kol == u"GNOS" ? QStringLiteral("KLIENTS") : kol);
            lauks(t, p + QString::fromLatin1(kreisie[i][1]), QString::fromUtf8(kreisie[i][0]), 0,
                  y + 5 + i * 4.5, 31, 79, kol)
                ->font = f8;
        }
        // Columns and captions are paired by index, so this list and the next need the same length
        // and order. The sender's positions 0 and 2 must stay the bank names, because the bank
        // codes are attached by those positions below.
        QStringList labie = nosutitajs ? QStringList{"NOS_BANKNOS", "NOS_BANKKONTS", "NOS_BANKNOS2",
                                                     "NOS_BANKKONTS2", "LICENCE_NOSUT"}
                                       : QStringList{"BANKNOS", "BANKKODS", "BANKKONTS", "LICENCE"};
        const QStringList labieParaksti =
            nosutitajs ? QStringList{QString(), QStringLiteral("Konta numurs:"), QString(),
                                     QStringLiteral("Konta numurs:"), QStringLiteral("Licence:")}
                       : QStringList{QStringLiteral("Banka:"), QStringLiteral("Bankas kods:"),
                                     QStringLiteral("Konta numurs:"), QStringLiteral("Licence:")};
        for (int i = 0; i < labie.size(); ++i) {
            rep::Element* e =
                lauks(t, p + labie[i], labieParaksti[i], 115, y + 5 + i * 4.5, 24, 50, labie[i]);
            e->font = f8;
            // the sender's banks with their codes after them
            if (nosutitajs && (i == 0 || i == 2)) {
                const QString kods =
                    i == 0 ? QStringLiteral("NOS_BANKKODS") : QStringLiteral("NOS_BANKKODS2");
                // x already holds the bank's name, and the code is added after a space: "Bank"
                // with code "X1" prints "Bank X1", and an empty code leaves the name as it is.
                // kods is captured by value because the lambda runs long after this loop ends.
                e->onPrint = [this, kods](QString& x) {
                    const QString k = ReportSQL.field(kods).asString();
                    if (!k.isEmpty()) x += QLatin1Char(' ') + k;
                };
            }
        }
    };
    bloks(14, "Nosūtītājs", "Nos", true);
    bloks(45, "Saņēmējs", "San", false);
    t->addLabel(QStringLiteral("lbVaditajsCap"), 0, 76, 45, 4.5,
                QStringLiteral("Transportlīdzekļa vadītājs:"))
        ->font = f8;
    rep::Element* sof = t->addLabel(QStringLiteral("lbSoferis"), 46, 76, 144, 4.5, QString());
    sof->font = f8;
    // m_soferis is still empty here; QuickRep1BeforePrint fills it, so it is read at print time
    // rather than copied into the caption now.
    sof->onPrint = [this](QString& x) { x = m_soferis; };

    const Qt::Alignment r = Qt::AlignRight;
    // These nine columns take 161 of the width, and each layout adds two more of 12 and 9, which
    // makes 182 in both. A wider column here affects both layouts. V. sum. is the one summed
    // column.
    std::vector<rep::Column> kolonnas = {
        {.caption = "Artikuls", .field = "ARTIKULS", .width = 20},
        {.caption = "Nosaukums/Sertifikāts",
         .field = alk ? "PRECE" : "PreceUnSertifikats",
         .width = 48,
         .stretch = true},
        {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
        {.caption = "Iepak.", .field = "SKKASTE", .width = 10, .align = r, .mask = "#0"},
        {.caption = "Daudz.", .field = "DAUDZUMS", .width = 12, .align = r, .mask = "#0"},
        {.caption = "Cena", .field = "CENA", .width = 15, .align = r},
        {.caption = "Summa", .field = "SUMMA", .width = 16, .align = r, .mask = "#0.00"},
        {.caption = "V.cena", .field = "PARD_CENA", .width = 14, .align = r},
        {.caption = "V. sum.",
         .field = "PARD_SUMMA",
         .width = 16,
         .align = r,
         .mask = "#0.00",
         .sum = "QRExprVSum",
         .sumMask = "#0.00"}};
    if (alk) {
        kolonnas.push_back(
            {.caption = "Tilp.v.", .field = "LITRAZA", .width = 12, .align = r, .mask = "#0.00"});
        kolonnas.push_back({.caption = "Alk.%", .field = "ALKOHOLS", .width = 9, .align = r, .mask = "#0"});
    } else {
        // LITRAZA is used again under another caption: alcohol shows it with two decimals, tobacco
        // as a whole number.
        kolonnas.push_back(
            {.caption = "MaksMTC", .field = "CENA9", .width = 12, .align = r, .mask = "#0.00"});
        kolonnas.push_back({.caption = "Daudz./p", .field = "LITRAZA", .width = 9, .align = r, .mask = "#0"});
    }
    // The code below uses tab.summary without a null check. That relies on the V. sum. column
    // having a sum, since a table without a summed column gets no summary band.
    rep::Table tab =
        rep::addTable(QuickRep1, kolonnas, {.headerHeight = 6, .summaryHeight = 78},
                      {.captionFont = rep::defaultFont(7, true), .valueFont = rep::defaultFont(7)});
    tab.header->frame = {true, true, true, true};
    if (alk) {
        // the certificate under its line, only where the line has one
        rep::Band* s = tab.detail->addChild(QStringLiteral("ChildSertifikats"), 4.5);
        rep::Element* e =
            s->addField(QStringLiteral("DTSertifikats"), 20, 0, 170, 4, QStringLiteral("Sertifikats"));
        e->font = rep::defaultFont(7);
        // Returning false leaves the band out for this line, so lines without a certificate take
        // no extra height.
        s->beforePrint = [this] {
            const int k = ReportSQL.field(u"ISSERTIF").asInt();
            return !ReportSQL.field(u"Sertifikats").asString().isEmpty() && k != 0 && k != 1;
        };
    }
    tab.summary->frame.top = true;
    // The three totals belong to the transfer and are the same on each row, so they must not be
    // summed over the lines.
    kopsummasUnParaksti(tab.summary, {"IEPBEZPVNSUMMA", "IEPPVNSUMMA", "KOPSUMMA"},
                        QStringLiteral("Apmaksai: EUR"), alk);
}

// The order matters: run values first, then the SQL that depends on them, then the parameter and
// the opening, and the driver last. The driver query uses the same connection and transaction as
// the lines.
void TPrParvAkcizes::QuickRep1BeforePrint() {
    // A run value replaces the member when it is given. Without one, the key and the sort flag
    // keep what the caller set on the form.
    if (const QVariant v = Parametrs(QStringLiteral("PavadzISN")); v.isValid()) PavadzISN = v.toInt();
    if (const QVariant v = Parametrs(QStringLiteral("KartotPecGrupas2Nos")); v.isValid())
        KartotPecGrupas2Nos = v.toBool();
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Savienojums().shared();
    ReportSQL.close();
    ReportSQL.setConnection(c, tr);
    // Built anew on each run, because KartotPecGrupas2Nos can change the ORDER BY between two
    // prints.
    ReportSQL.setSelectSql(rindasSql());
    ReportSQL.clearParams();
    ReportSQL.setParam(QStringLiteral("ISPARVPAV"), PavadzISN);
    ReportSQL.open();
    ReportSQL.count();
    // The title's lambdas read the current row, so the cursor has to stand on the first line when
    // printing starts.
    ReportSQL.first();
    // the driver: the alcohol layout's full vehicle text, the tobacco one's vehicle name
    db::Query m(
        c,
        QStringLiteral("SELECT M.GNOS, M.REGNR, M.VALSTS_NR, M.VADITAJS FROM O_PARPAV H JOIN N_MASINA M ON "
                       "M.ISN = H.ISMASINA WHERE H.ISN = :ISN"),
        tr);
    m.setParam(u"ISN", PavadzISN);
    m.open();
    // Columns are read by position, so the order in the SELECT above must stay: name, REGNR,
    // VALSTS_NR, VADITAJS. For alcohol "Van", "R1", "P1" and "Driver" give "Van Reģ.Nr.R1 Auto P1
    // Driver"; for tobacco the result is just "Van".
    m_soferis = m_veids == Veids::Alkohols
                    ? m.field(0).asString() + QStringLiteral(" Reģ.Nr.") + m.field(1).asString() +
                          QStringLiteral(" Auto ") + m.field(2).asString() + QLatin1Char(' ') +
                          m.field(3).asString()
                    : m.field(0).asString();
}
