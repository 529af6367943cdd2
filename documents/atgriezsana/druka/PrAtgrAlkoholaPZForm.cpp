/*
 * Prints a goods return as a waybill in two variants, alcohol and tobacco, which share one query
 * and one page and differ by m_tabaka. The constructor sets the query, the formats and the
 * calculated certificate text, and veidotJoslas lays out the bands once, storing the labels by
 * name in m_el. At each run QuickRep1BeforePrint opens the rows and writes the header, party and
 * signature texts into those labels, while the table and the totals take their values from
 * ReportSQL fields. A label name is therefore a contract between the two methods.
 */
#include "documents/atgriezsana/druka/PrAtgrAlkoholaPZForm.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/output/Kontejumi.h"
#include "common/output/Sumlat.h"
#include "documents/atgriezsana/AtgrKontejumi.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"
#include "platform/report/Format.h"

TPrAtgrAlkoholaPZ::TPrAtgrAlkoholaPZ(db::Connection& db)
    : TPrAtgrAlkoholaPZ(db, QStringLiteral("PrAtgrAlkoholaPZ"), false) {}

TPrAtgrTabaka::TPrAtgrTabaka(db::Connection& db)
    : TPrAtgrAlkoholaPZ(db, QStringLiteral("PrAtgrTabaka"), true) {}

// m_tabaka is const and set in the initializer list, before the body uses it for the formats, the
// calculated field and the bands. The two public constructors differ only in the form name and
// this flag.
TPrAtgrAlkoholaPZ::TPrAtgrAlkoholaPZ(db::Connection& db, const QString& name, bool tabaka)
    : TDrukasForma(db, name, QStringLiteral("Pavadzīme")), m_tabaka(tabaka) {
    // A return without lines still gives a page, so the code that fills the header has to cope
    // with an empty ReportSQL.
    QuickRep1.printIfEmpty = true;
    // a client without a bank or a return without a vehicle still prints its lines
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_ATGPRC.ISN, O_ATGPRC.ISATGPAV, O_ATGPRC.ISSERTIF, O_ATGPRC.CENA, O_ATGPRC.DAUDZUMS, "
        "O_ATGPRC.NODOKLIS, O_ATGPRC.DAUDZUMS * O_ATGPRC.CENA SUMMA, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, "
        "N_KLPREC.MERVIENIBA, N_KLPREC.SKKASTE, N_KLPREC.ALKOHOLS, N_KLPREC.LITRAZA, N_KLIENT.GNOS KLIENTS, "
        "N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.KONTS, "
        "N_KLIENT.ISLICENC, "
        "N_KLIENT.FREELICENC, N_BANKA.GNOS BANKA, N_BANKA.KODS, O_ATGPAV.DATUMS, O_ATGPAV.NR_PAVADZ, "
        "O_ATGPAV.PZ_SERIJA, O_ATGPAV.KOPSUMMA, O_ATGPAV.PVNSUMMA PVNKOPSUMMA, O_ATGPAV.BEZPVNSUMMA, "
        "O_ATGPAV.DAT_ATKR, O_ATGPAV.CITAS_IZM, O_ATGPAV.PREC_KRED, O_ATGPAV.PREC_DEB, O_ATGPAV.PRPVN_DEB, "
        "O_ATGPAV.PRPVN_KRED, O_ATGPAV.INTRA_DARV, O_ATGPAV.ISMASINA, O_ATGPAV.FROM_WHAT, O_ATGPAV.BANK_NR, "
        "O_ATGPAV.ISNODALA, N_DEPART.LICENCE LICENCE_NOSUT, N_DEPART.GNOS NOS_GNOS, N_DEPART.REGNR "
        "NOS_REGNR, "
        "N_DEPART.NODOKLA_NR NOS_NODOKLA_NR, N_DEPART.ADRESE NOS_ADRESE, N_DEPART.TIRDZNADR NOS_TIRDZNADR, "
        "N_DEPART.BANKNOS NOS_BANKNOS, N_DEPART.BANKKODS NOS_BANKKODS, N_DEPART.BANKKONTS NOS_BANKKONTS, "
        "N_DEPART.BANKNOS2 NOS_BANKNOS2, N_DEPART.BANKKODS2 NOS_BANKKODS2, N_DEPART.BANKKONTS2 "
        "NOS_BANKKONTS2, "
        "N_DEPART.IZRKOMENTARS, N_MASINA.GNOS SOFERIS FROM O_ATGPAV JOIN O_ATGPRC ON O_ATGPAV.ISN = "
        "O_ATGPRC.ISATGPAV JOIN N_DEPART ON O_ATGPAV.ISNODALA = N_DEPART.ISN JOIN N_KLPREC ON "
        "O_ATGPRC.ISPRECE = "
        "N_KLPREC.ISN JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN LEFT JOIN N_BANKA ON N_BANKA.ISN = "
        "N_KLIENT.ISBANKA LEFT JOIN N_MASINA ON O_ATGPAV.ISMASINA = N_MASINA.ISN WHERE O_ATGPAV.ISN = "
        ":ISATGPAV "
        "ORDER BY O_ATGPRC.ISN"));
    // The money columns and the volume get two decimals; the price is set apart below with three,
    // so a price of 1.5 shows as 1.500.
    for (const char* k : {"KOPSUMMA", "PVNKOPSUMMA", "BEZPVNSUMMA", "CITAS_IZM", "SUMMA", "LITRAZA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(k), QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"SKKASTE", QStringLiteral("#0"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0"));
    ReportSQL.setDisplayFormat(u"ALKOHOLS", QStringLiteral("#0.0"));
    // The tobacco form prints LITRAZA as a whole number per pack. This has to follow the loop
    // above, which has just given the same field two decimals.
    if (m_tabaka) ReportSQL.setDisplayFormat(u"LITRAZA", QStringLiteral("#0"));
    // The column is not in the SELECT; the handler below fills it for each row from ISSERTIF and,
    // on the tobacco form, also from PRECE.
    ReportSQL.addCalcField(QStringLiteral("Sertifikats"), db::FieldType::Text, 800);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const int s = ds.field(u"ISSERTIF").asInt();
        const QString prece = ds.field(u"PRECE").asString();
        // On the tobacco form the cut to 200 characters covers the joined text, so a long goods
        // name leaves less room for the certificate. Goods "ABC" with certificate "S5" give
        // "ABC//S5", and without a certificate "ABC//".
        if (m_tabaka) {
            // the tobacco form names the certificate after the goods, "//" also without one
            ds.field(u"Sertifikats")
                .setValue((prece + QStringLiteral("//") +
                           (s > 0 ? GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), s,
                                                    QStringLiteral("GNOS"))
                                  : QString()))
                              .left(200));
        } else {
            // The alcohol form keeps the goods name out of this text, because the name has its own
            // column. With ISSERTIF 7, GNOS "A12" and GNOS2 "B" the result is "Sertif :A12 B";
            // with ISSERTIF 1 or less it is empty, and the band under the line is then not
            // printed.
            ds.field(u"Sertifikats")
                .setValue(s > 1 ? QStringLiteral("Sertif :") +
                                      GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), s,
                                                      QStringLiteral("GNOS"))
                                          .left(790) +
                                      QLatin1Char(' ') +
                                      GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), s,
                                                      QStringLiteral("GNOS2"))
                                : QString());
        }
    };
    N_ISI.setSelectSql(
        QStringLiteral("SELECT ISIORGNOS, ISIORGADR, ISIORGTIRADR, ISIREGNR, ISINOD_NR, ISIBANKNOS, "
                       "ISINORREKINS FROM N_ISI"));
    veidotJoslas();
}

// Reads a column of the current row, which serves both the header texts and the line bands. An
// empty set gives a null value instead of reaching for a row that is not there, and qMax turns a
// negative row position into the first row.
db::Value TPrAtgrAlkoholaPZ::rinda(const char16_t* lauks) const {
    return ReportSQL.isEmpty() ? db::Value() : ReportSQL.value(qMax(0, ReportSQL.row()), lauks);
}

// Runs once from the constructor, before any data is open, so it fixes only positions, captions
// and field bindings. Texts that depend on the return are left blank here and written at each run.
void TPrAtgrAlkoholaPZ::veidotJoslas() {
    using rep::BandKind;
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true), b9 = rep::defaultFont(9, true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    // Adds a label of height 4 and files it in m_el under its name. Names have to be unique on the
    // form: a second label with the same name would take over the entry, and the run would no
    // longer reach the first one.
    const auto l = [&](rep::Band* b, const QString& name, double x, double y, double w,
                       const QString& text = {}, const QFont& f = rep::defaultFont(8)) {
        rep::Element* e = b->addLabel(name, x, y, w, 4, text);
        e->font = f;
        m_el[name] = e;
        return e;
    };
    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 14);
    l(galva, QStringLiteral("QRLabel1"), 100, 0, 30, QStringLiteral("Pavadzīme"), rep::defaultFont(12, true))
        ->align = right;
    l(galva, QStringLiteral("PZ_SERIJA"), 131, 0, 25, {}, rep::defaultFont(12, true));
    l(galva, QStringLiteral("NR_PAVADZ"), 157, 0, 33, {}, rep::defaultFont(12, true));
    rep::Element* d = l(galva, QStringLiteral("lbVisrDatums"), 0, 7, 190);
    d->align = Qt::AlignHCenter | Qt::AlignTop;

    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 66);
    const char* kreisie[] = {
        "Nosaukums:", "Reģ. numurs:", "Nod. maks. kods:", "Juridiskā adrese:", "Noliktavas adrese:"};
    // Sender and receiver share one layout, the receiver 28 lower. Rows are 4 apart and start 5
    // under the heading, so San3 stands at 28 + 5 + 12 = 45. The label names are the side prefix
    // plus the row index, and the run uses the same scheme to fill them.
    for (const auto& [puse, y] : {std::pair{"Nos", 0.0}, std::pair{"San", 28.0}}) {
        const QString p = QString::fromLatin1(puse);
        l(t, p + QStringLiteral("Virsraksts"), 0, y, 40,
          p == u"Nos" ? QStringLiteral("Nosūtītājs") : QStringLiteral("Saņēmējs"), b9);
        for (int i = 0; i < 5; ++i) {
            l(t, p + QStringLiteral("L%1").arg(i), 0, y + 5 + 4 * i, 28, QString::fromUtf8(kreisie[i]));
            l(t, p + QString::number(i), 29, y + 5 + 4 * i, 80);
        }
        // The right column has six rows, R0 to R5, in this order; the run writes bank, code,
        // account, second bank, its account and the licence by index. Reordering the captions
        // means reordering those assignments too.
        const char* labie[] = {
            "Banka:", "Bankas kods:", "Konta numurs:", "Banka 2:", "Konta numurs:", "Licence:"};
        for (int i = 0; i < 6; ++i) {
            l(t, p + QStringLiteral("RL%1").arg(i), 110, y + 5 + 4 * i, 25, QString::fromUtf8(labie[i]));
            l(t, p + QStringLiteral("R%1").arg(i), 136, y + 5 + 4 * i, 54);
        }
    }
    l(t, QStringLiteral("QRLabel30"), 0, 57, 45, QStringLiteral("Transportlīdzekļa vadītājs:"));
    l(t, QStringLiteral("shSoferis"), 46, 57, 144);
    l(t, QStringLiteral("QRLabel48"), 0, 61, 190);

    // The widths add up to 165, or 175 with the strength column of the alcohol form, against the
    // 190 that the widest labels take. On the tobacco form the name column shows the calculated
    // Sertifikats, which already starts with the goods name.
    std::vector<rep::Column> kolonnas = {
        {.caption = "Artikuls", .field = "ARTIKULS", .width = 20, .name = "QRDBText1"},
        {.caption = "Nosaukums/Sertifikāts",
         .field = m_tabaka ? "Sertifikats" : "PRECE",
         .width = 62,
         .name = "QRDBText2",
         .stretch = true},
        {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10, .name = "QRDBText3"},
        {.caption = "Iepak.", .field = "SKKASTE", .width = 12, .align = Qt::AlignRight, .name = "QRDBText4"},
        {.caption = "Daudz.", .field = "DAUDZUMS", .width = 14, .align = Qt::AlignRight, .name = "QRDBText5"},
        {.caption = "Cena", .field = "CENA", .width = 16, .align = Qt::AlignRight, .name = "QRDBText6"},
        {.caption = "Summa", .field = "SUMMA", .width = 18, .align = Qt::AlignRight, .name = "QRDBText8"},
        {.caption = m_tabaka ? "Daudz./p" : "Tilp.v.",
         .field = "LITRAZA",
         .width = 13,
         .align = Qt::AlignRight,
         .name = "QRDBText9"},
    };
    if (!m_tabaka)
        kolonnas.push_back({.caption = "Alk.%",
                            .field = "ALKOHOLS",
                            .width = 10,
                            .align = Qt::AlignRight,
                            .name = "QRDBText10"});
    const rep::Table tabula = rep::addTable(
        QuickRep1, kolonnas,
        {.header = QStringLiteral("ColumnHeaderBand1"), .detail = QStringLiteral("DetailBand1")});
    tabula.header->frame.top = tabula.header->frame.bottom = true;
    // Only the alcohol form has this band under the line; on the tobacco form the certificate is
    // part of the name column and m_sertifikats stays null.
    if (!m_tabaka) {
        m_sertifikats = tabula.detail->addChild(QStringLiteral("ChildBand2"), 4);
        rep::Element* s = m_sertifikats->addField(QStringLiteral("QRDBText17"), 21, 0, 169, 3.5,
                                                  QStringLiteral("Sertifikats"));
        s->font = rep::defaultFont(6);
        s->stretch = true;
        // Decides for each line, through the current row, whether the certificate band prints. It
        // needs both a text and an ISSERTIF other than 0 and 1, so lines without a certificate
        // take no extra height.
        m_sertifikats->beforePrint = [this] {
            const int s = rinda(u"ISSERTIF").toInt();
            return !rinda(u"Sertifikats").toString().isEmpty() && s != 0 && s != 1;
        };
    }

    rep::Band* k = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 26);
    // Makes one totals row: a caption named after the field plus "L", and a value bound to the
    // field, named with "V". Only the caption goes through l and so into m_el; the value comes
    // from the row itself and needs no filling at the run.
    const auto summa = [&](const char* virsraksts, const char* lauks, double y, const QFont& f) {
        l(k, QString::fromLatin1(lauks) + QStringLiteral("L"), 100, y, 30, QString::fromUtf8(virsraksts), f)
            ->align = right;
        rep::Element* e = k->addField(QString::fromLatin1(lauks) + QStringLiteral("V"), 131, y, 25, 4,
                                      QString::fromLatin1(lauks));
        e->font = f;
        e->align = right;
        e->mask = QStringLiteral("#0.00");
    };
    summa("Citas izm.:", "CITAS_IZM", 1, f8);
    summa("Bez PVN:", "BEZPVNSUMMA", 5, f8);
    // The caption of this row is written at each run, because it names the VAT rate from the
    // settings. The run finds it as PVNKOPSUMMAL.
    summa("", "PVNKOPSUMMA", 9, f8);
    k->addShape(QStringLiteral("QRShape1"), 100, 14, 56, 0.5, rep::ShapeKind::HLine);
    summa("SUMMA:", "KOPSUMMA", 15, b8);
    l(k, QStringLiteral("QRLabel50"), 0, 1, 50, QStringLiteral("Nosūtītāja kontējumi :"));
    l(k, QStringLiteral("shSummaKonti"), 0, 5, 50);
    l(k, QStringLiteral("shPVNKonti"), 0, 9, 50);

    // The amount in words and the signatures sit in a child of the summary band, so they follow
    // the totals.
    rep::Band* p = k->addChild(QStringLiteral("ChildBand1"), 40);
    l(p, QStringLiteral("QRLabel33"), 0, 1, 20, QStringLiteral("Apmaksai:"));
    QFont bi = b8;
    bi.setItalic(true);
    rep::Element* vardi = l(p, QStringLiteral("QRDBText7"), 21, 1, 169, {}, bi);
    // The amount in words can be longer than one line, so the label may grow.
    vardi->stretch = true;
    l(p, QStringLiteral("QRLabel34"), 0, 8, 40, QStringLiteral("Izsniedza:"), b8);
    l(p, QStringLiteral("QRLabel35"), 0, 13, 90,
      QStringLiteral("Vārds, Uzvārds_________________________________"));
    l(p, QStringLiteral("QRDBText15"), 0, 17, 90);
    l(p, QStringLiteral("QRLabel36"), 0, 23, 90,
      QStringLiteral("Izsniedza______________________________________"));
    l(p, QStringLiteral("QRLabel37"), 20, 27, 40, QStringLiteral("(paraksts   Z.V)"));
    l(p, QStringLiteral("QRLabel41"), 0, 32, 90);
    l(p, QStringLiteral("QRLabel38"), 100, 8, 40, QStringLiteral("Saņēma:"), b8);
    // The tobacco form has a single line for the receiver's signature and date and creates no
    // QRDBText16. Code that fills that label has to check m_tabaka first.
    if (m_tabaka) {
        l(p, QStringLiteral("QRLabel40"), 100, 23, 90,
          QStringLiteral("Saņēma____________________ Datums_____________"));
    } else {
        l(p, QStringLiteral("QRLabel39"), 100, 13, 90,
          QStringLiteral("Vārds, Uzvārds_________________________________"));
        l(p, QStringLiteral("QRDBText16"), 100, 17, 90);
        l(p, QStringLiteral("QRLabel40"), 100, 23, 90,
          QStringLiteral("Saņēma_______________________________________"));
        l(p, QStringLiteral("QRLabel42"), 120, 27, 40, QStringLiteral("(paraksts   Z.V)"));
    }
}

// Fills the page for one return: takes the run values, opens the rows and the firm's data, then
// writes the captions. The rows have to be open first, since the captions below the VAT one are
// largely built through rinda.
void TPrAtgrAlkoholaPZ::QuickRep1BeforePrint() {
    db::Connection& c = Savienojums();
    // A run value replaces the member only when it was set, so a caller may also assign AtgrISN
    // and Izsniedzejs directly.
    if (Parametrs(QStringLiteral("AtgrISN")).isValid())
        AtgrISN = Parametrs(QStringLiteral("AtgrISN")).toInt();
    if (Parametrs(QStringLiteral("Izsniedzejs")).isValid())
        Izsniedzejs = Parametrs(QStringLiteral("Izsniedzejs")).toString();
    // the settings' default rate at the run
    const double pvn = db::scalar<double>(
        c, QStringLiteral("SELECT FIRST 1 DEF_PVN FROM N_ISI2 ORDER BY ISN"), {}, 0, &c.shared());
    // The rate is cut to a whole number: 21.0 gives "PVN 21% :". It is only the caption; the
    // amount beside it is the PVNSUMMA stored with the return.
    m_el[QStringLiteral("PVNKOPSUMMAL")]->caption =
        QStringLiteral("PVN ") + QString::number(int(pvn)) + QStringLiteral("% :");
    AtvertRindas(QStringLiteral("ISATGPAV"), AtgrISN);
    // All rows are fetched and the set is put back on the first one, because rinda reads the
    // header columns from the current row.
    ReportSQL.fetchAll();
    ReportSQL.first();
    // Closed and opened again at each run, so a change in the firm's data shows on the next print.
    N_ISI.close();
    N_ISI.setConnection(c, &Savienojums().shared());
    N_ISI.open();
    const auto r = [&](const char16_t* k) { return rinda(k).toString(); };
    // Without a row in N_ISI the firm's texts are blank and the print goes on.
    const auto isi = [&](const char* k) {
        return N_ISI.isEmpty() ? QString() : N_ISI.value(0, QString::fromLatin1(k)).toString();
    };
    // The name has to be one that veidotJoslas created for this variant: operator[] on the map
    // would add a null pointer for an unknown name, and the assignment would then go through it.
    const auto set = [&](const QString& name, const QString& v) { m_el[name]->caption = v; };
    const QString datumsVardiem =
        ReportSQL.isEmpty() ? QString() : DatumsVardiem(rinda(u"DATUMS").toDateTime().date());
    set(QStringLiteral("PZ_SERIJA"), r(u"PZ_SERIJA"));
    set(QStringLiteral("NR_PAVADZ"), r(u"NR_PAVADZ"));
    set(QStringLiteral("lbVisrDatums"), datumsVardiem);
    // the sender: the department's own data, or by the return's choice
    const int bankNr = rinda(u"BANK_NR").toInt();
    QStringList nos;
    QString banka, konts;
    // Chooses whose data the sender block shows. The tobacco form and BANK_NR 2 take everything
    // from the department; BANK_NR 3 takes the firm's name but the department's numbers, addresses
    // and bank; other values, 0 included, take everything from N_ISI. Both lists hold five texts
    // in the order of the left captions, since the loop below matches them by index.
    if (m_tabaka || bankNr == 2 || bankNr == 3) {
        nos = {m_tabaka || bankNr == 2 ? r(u"NOS_GNOS") : isi("ISIORGNOS"), r(u"NOS_REGNR"),
               r(u"NOS_NODOKLA_NR"), r(u"NOS_ADRESE"), r(u"NOS_TIRDZNADR")};
        banka = r(u"NOS_BANKNOS");
        konts = r(u"NOS_BANKKONTS");
    } else {
        nos = {isi("ISIORGNOS"), isi("ISIREGNR"), isi("ISINOD_NR"), isi("ISIORGADR"), isi("ISIORGTIRADR")};
        banka = isi("ISIBANKNOS");
        konts = isi("ISINORREKINS");
    }
    for (int i = 0; i < 5; ++i)
        set(QStringLiteral("Nos%1").arg(i), nos[i]);
    set(QStringLiteral("NosR0"), banka);
    set(QStringLiteral("NosR1"), m_tabaka ? r(u"NOS_BANKKODS") : QString());
    set(QStringLiteral("NosR2"), konts);
    set(QStringLiteral("NosR3"), r(u"NOS_BANKNOS2"));
    set(QStringLiteral("NosR4"), r(u"NOS_BANKKONTS2"));
    // On the alcohol form the caption of the second account goes away when the department has
    // none; the tobacco form keeps it.
    m_el[QStringLiteral("NosRL4")]->enabled = m_tabaka || !r(u"NOS_BANKKONTS2").isEmpty();
    set(QStringLiteral("NosR5"),
        m_tabaka ? r(u"LICENCE_NOSUT") + QLatin1Char(' ') + r(u"IZRKOMENTARS") : r(u"LICENCE_NOSUT"));
    // Same order as the left captions: name, registration number, tax code, legal address,
    // warehouse address.
    const QStringList san = {r(u"KLIENTS"), r(u"REGNR"), r(u"PVNKODS"), r(u"ADRESE"), r(u"ADRESE2")};
    for (int i = 0; i < 5; ++i)
        set(QStringLiteral("San%1").arg(i), san[i]);
    set(QStringLiteral("SanR0"), r(u"BANKA"));
    set(QStringLiteral("SanR1"), r(u"KODS"));
    set(QStringLiteral("SanR2"), r(u"KONTS"));
    set(QStringLiteral("SanR3"), QString());
    set(QStringLiteral("SanR4"), QString());
    // The query brings only one bank for the client, so the captions of the second bank are
    // switched off on the receiver's side. They exist because both sides are built by the same
    // loop.
    m_el[QStringLiteral("SanRL3")]->enabled = m_el[QStringLiteral("SanRL4")]->enabled = false;
    set(QStringLiteral("SanR5"), m_tabaka
                                     ? r(u"FREELICENC")
                                     : GetNotUseString(Savienojums(), QStringLiteral("N_LICENC"),
                                                       rinda(u"ISLICENC").toInt(), QStringLiteral("GNOS")));
    // posting accounts: the return's own, else the department's set before the one for all
    const AtgrKonti konti =
        AtgrDrukasKonti(c, {r(u"PREC_DEB"), r(u"PREC_KRED"), r(u"PRPVN_DEB"), r(u"PRPVN_KRED")},
                        rinda(u"ISNODALA").toInt(), rinda(u"FROM_WHAT").toInt());
    set(QStringLiteral("shSummaKonti"), KontejumaTeksts(konti.precDeb, konti.precKred));
    set(QStringLiteral("shPVNKonti"), KontejumaTeksts(konti.pvnDeb, konti.pvnKred));
    // the vehicle
    const int masina = rinda(u"ISMASINA").toInt();
    // Starts from the name that came with the join; the fuller text below replaces it only when
    // the vehicle's row offers something to show.
    QString soferis = r(u"SOFERIS");
    // ISMASINA 0 and 1 count as no chosen vehicle and skip the lookup.
    if (masina != 0 && masina != 1) {
        db::Query q(c,
                    QStringLiteral("SELECT GNOS, REGNR, VALSTS_NR, VADITAJS FROM N_MASINA WHERE ISN = :M"));
        q.setParam(u"M", masina);
        q.open();
        const auto f = [&](int i) { return q.eof() ? QString() : q.field(i).asString(); };
        // Needs a name or a state number, so a missing or nearly blank row keeps the joined name.
        // GNOS "Bus", REGNR "77", VALSTS_NR "AB-1" and VADITAJS "X" give "Bus Reģ.Nr.77 Auto AB-1
        // X".
        if (!f(0).isEmpty() || !f(2).isEmpty())
            soferis = f(0) + QStringLiteral(" Reģ.Nr.") + f(1) + QStringLiteral(" Auto ") + f(2) +
                      QLatin1Char(' ') + f(3);
    }
    set(QStringLiteral("shSoferis"), soferis);
    set(QStringLiteral("QRLabel48"), QStringLiteral("Apraksts : ") + r(u"INTRA_DARV"));
    set(QStringLiteral("QRDBText7"),
        ReportSQL.isEmpty() ? QString() : SumLat(rinda(u"KOPSUMMA").toDouble(), QString(), QString()));
    set(QStringLiteral("QRLabel35"), Izsniedzejs.isEmpty()
                                         ? QStringLiteral("Vārds, Uzvārds_________________________________")
                                         : QStringLiteral("Vārds, Uzvārds : ") + Izsniedzejs);
    set(QStringLiteral("QRDBText15"), datumsVardiem + QStringLiteral("/izsniegšanas datums/"));
    // Guarded because the label exists only on the alcohol form.
    if (!m_tabaka) set(QStringLiteral("QRDBText16"), datumsVardiem);
    // The delivery date may be null; then only the words "/piegādes datums/" print, with no date
    // in front of them.
    const db::Value atkr = rinda(u"DAT_ATKR");
    set(QStringLiteral("QRLabel41"), (atkr.isNull() ? QString() : DatumsVardiem(atkr.toDateTime().date())) +
                                         QStringLiteral("/piegādes datums/"));
}
