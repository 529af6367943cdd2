/*
 * Prints the movements of goods over a period with a balance beside each row and totals by kind of
 * operation at the end. QuickRep1BeforePrint() takes over the inputs and opens the query; as each
 * detail row prints, detala() passes it to m_gaita, which returns the operation text, the balance
 * text and whether to draw the frame. The summary band then reads the counters of m_gaita, so the
 * totals depend on the rows having gone through detala() first. Sakt() resets m_gaita before the
 * rows start.
 */
#include "Klasifikatori/preces/druka/PrPrecKartinaKlasifForm.h"

#include "Klasifikatori/preces/druka/KlasifAtskaisuGalva.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "platform/report/Columns.h"

namespace {
// The user may not see this row's purchase price.
bool iepCenaSlepta(const TPrPrecKartinaKlasif& f, db::DataSet& ds) {
    // NERADITIEPCENU hides the price on every row, NERIEPCENUIEZIM only on rows marked 'T' in
    // NERIEPCENUUSER. The query therefore has to return that column.
    return f.NERADITIEPCENU ||
           (f.NERIEPCENUIEZIM && ds.field(u"NERIEPCENUUSER").asString() == QLatin1String("T"));
}

// One line of the totals: nosaukums names the value label, and with "Cap" added its caption; flag
// picks the counter in m_gaita. The constructor and kopsumma() both walk the table below, so a new
// entry needs no other code, only room in the band.
struct Kopsumma {
    const char* nosaukums;
    const char* teksts;
    int flag;
};
const Kopsumma Kopsummas[] = {
    {"lbSanemsana", "Saņemšana :", KartSanemsana},
    {"lbParvUz", "Pārvietošana UZ :", KartParvUz},
    {"lbAtgrNoPirceja", "Atgriezšana no pircēja :", KartAtgrNoPirceja},
    {"lbIzrakstisana", "Izrakstīšana :", KartIzrakstisana},
    {"lbParvNo", "Pārvietošana NO :", KartParvNo},
    {"lbAtgrPiegadatajam", "Atgriezšana piegādātājam :", KartAtgrPiegadatajam},
    {"lbAtlikumi", "Ievadītie atlikumi :", KartAtlikums},
};
} // namespace

TPrPrecKartinaKlasif::TPrPrecKartinaKlasif(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrPrecKartinaKlasif"), QStringLiteral("PREČU KARTIŅAS")),
      m_gaita([&db](int prece, int nodala, const QDate& diena) {
          // Called by m_gaita when it needs a balance from the database. The connection is held by
          // reference and must outlive the form.
          return ZovadeAtlikumsProc(db, nullptr, prece, nodala, diena);
      }) {
    QuickRep1.page = rep::PageSetup::a4(true);
    QuickRep1.title = QStringLiteral("PREČU KARTIŅA");
    QuickRep1.printIfEmpty = true;
    const double platums = 277;

    ReportSQL.addCalcField(QStringLiteral("KlientsNodala"), db::FieldType::Text, 200);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const int flag = ds.field(u"FLAG").asInt();
        const QString klients = ds.field(u"KLIENTS").asString();
        QString teksts = klients;
        if (flag == KartParvNo || flag == KartParvUz) {
            // With "A" in KLIENTS and "B" as the name of ISNODALA2, KartParvNo gives "A->B" and
            // KartParvUz gives "B->A". Other operations show KLIENTS alone, without a lookup.
            const QString otra = GetNotUseString(*ds.connection(), QStringLiteral("N_DEPART"),
                                                 ds.field(u"ISNODALA2").asInt(), QStringLiteral("GNOS"));
            // both read as source -> target
            teksts = flag == KartParvNo ? klients.trimmed() + QStringLiteral("->") + otra
                                        : otra.trimmed() + QStringLiteral("->") + klients;
        }
        ds.field(u"KlientsNodala").setValue(teksts.left(200));
    };

    KlasifAtskaitesGalva(*this, rep::BandKind::PageHeader, platums);
    const QFont f9 = rep::defaultFont(9);
    rep::Band* virs = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 12);
    virs->addLabel(QStringLiteral("QRLabel1"), 0, 1, 45, 5, QStringLiteral("Nodaļa/Noliktava (-s):"))->font =
        f9;
    virs->addLabel(QStringLiteral("NodaluAtlase"), 46, 1, 230, 5, {})->font = f9;
    virs->addLabel(QStringLiteral("QRLabel2"), 0, 6, 45, 5, QStringLiteral("Prece(-s):"))->font = f9;
    virs->addLabel(QStringLiteral("PrecuAtlase"), 46, 6, 230, 5, {})->font = f9;
    // Resets again where the printed rows begin, so that if the bands are run through once more,
    // the balances and totals do not build on the earlier pass.
    virs->beforePrint = [this] {
        m_gaita.Sakt();
        return true;
    };

    const Qt::Alignment r = Qt::AlignRight;
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = "Operāc.", .width = 15, .captionName = "QRLabel3"},
            {.caption = "Artikuls", .field = "ARTIKULS", .width = 20, .name = "QRDBText1"},
            {.caption = "Zovade nosaukums", .field = "PRECE", .width = 46, .name = "QRDBText2"},
            {.caption = "Klienta/Nodaļas nosaukums",
             .field = "KlientsNodala",
             .width = 42,
             .name = "QRDBText3"},
            {.caption = "Datums", .field = "DATUMS", .width = 17, .mask = "dd.mm.yyyy", .name = "QRDBText4"},
            {.caption = "Pavadzīmes Nr.", .field = "NR_PAVADZ", .width = 20, .name = "QRDBText5"},
            {.caption = "Iep.cena bez PVN",
             .field = "IEP_CENA",
             .width = 18,
             .align = r,
             .mask = "#0.000",
             .name = "QRDBText6"},
            {.caption = "Daudzums",
             .field = "DAUDZUMS",
             .width = 17,
             .align = r,
             .mask = "#0.000",
             .name = "QRDBText7"},
            {.caption = "Pārdošanas cena ar PVN",
             .field = "PARD_CENA",
             .width = 20,
             .align = r,
             .mask = "#0.00",
             .name = "QRDBText8"},
            {.caption = "Atlikums", .width = 43, .align = r, .captionName = "QRLabel10"},
            {.caption = "Sta-tuss", .width = 8, .captionName = "QRLabel11"},
        },
        {.headerHeight = 9});
    tab.header->frame = {.top = true, .bottom = true};
    // the columns without a field of their own are labels the detail band fills
    const rep::Element* opCap = tab.header->element(QStringLiteral("QRLabel3"));
    const rep::Element* atlCap = tab.header->element(QStringLiteral("QRLabel10"));
    const rep::Element* statCap = tab.header->element(QStringLiteral("QRLabel11"));
    // an order's operation is framed: the row moves nothing
    tab.detail->addShape(QStringLiteral("shPasutijums"), opCap->left, 0.2, opCap->width, 4.6,
                         rep::ShapeKind::Rect);
    // This label and the two after it take their place and width from the header captions, so they
    // follow when a column width changes. detala() finds the first two by name.
    tab.detail->addLabel(QStringLiteral("OperacijaTXT"), opCap->left, 0.5, opCap->width, 4, {})->font =
        rep::defaultFont(8);
    rep::Element* atl =
        tab.detail->addLabel(QStringLiteral("AtlikumsTXT"), atlCap->left, 0.5, atlCap->width, 4, {});
    atl->font = rep::defaultFont(8);
    atl->align = Qt::AlignRight | Qt::AlignTop;
    rep::Element* stat =
        tab.detail->addLabel(QStringLiteral("QRLabel29"), statCap->left, 0.5, statCap->width, 4, {});
    stat->font = rep::defaultFont(8);
    // Only 'T' in NELEGALIZ gives "N"; an empty or any other value gives "A".
    stat->onPrint = [this](QString& t) {
        t = ReportSQL.field(u"NELEGALIZ").asString() == QLatin1String("T") ? QStringLiteral("N")
                                                                           : QStringLiteral("A");
    };
    tab.value(QStringLiteral("QRDBText6"))->onPrint = [this](QString& t) {
        if (iepCenaSlepta(*this, ReportSQL)) t = QStringLiteral("---");
    };
    // a return to a supplier carries its purchase price in the sale-price column
    tab.value(QStringLiteral("QRDBText8"))->onPrint = [this](QString& t) {
        if (ReportSQL.field(u"FLAG").asInt() == KartAtgrPiegadatajam && iepCenaSlepta(*this, ReportSQL))
            t = QStringLiteral("---");
    };
    // The labels must be filled before the band is drawn, or a row would show the texts of the row
    // before it.
    tab.detail->beforePrint = [this] {
        detala();
        return true;
    };

    rep::Band* kopa = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 34);
    kopa->frame = {.top = true};
    kopa->addLabel(QStringLiteral("QRLabel20"), 0, 1, 20, 4.5, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(9, true);
    int i = 0;
    for (const Kopsumma& k : Kopsummas) {
        // Lines are 4.5 mm apart: the first starts at 1 mm, the seventh at 28 and ends at 32.5,
        // within the band's 34 mm. An eighth would end at 37 and need a higher band.
        const double top = 1 + 4.5 * i++;
        kopa->addLabel(QString::fromLatin1(k.nosaukums) + QStringLiteral("Cap"), 25, top, 55, 4.5,
                       QString::fromUtf8(k.teksts))
            ->font = f9;
        rep::Element* v = kopa->addLabel(QString::fromLatin1(k.nosaukums), 80, top, 30, 4.5, {});
        v->font = f9;
        v->align = Qt::AlignRight | Qt::AlignTop;
    }
    kopa->beforePrint = [this] {
        kopsumma();
        return true;
    };
}

void TPrPrecKartinaKlasif::QuickRep1BeforePrint() {
    // a caller below this library hands its inputs over as run values
    const auto dots = [this](const char* n) { return Parametrs(QString::fromLatin1(n)); };
    // Validity is tested, not the value, so a run value of 0 or false still replaces what the
    // member held.
    if (dots("DatumsNo").isValid()) DatumsNo = dots("DatumsNo").toDate();
    if (dots("DatumsLidz").isValid()) DatumsLidz = dots("DatumsLidz").toDate();
    if (dots("NodalaISN").isValid()) NodalaISN = dots("NodalaISN").toInt();
    if (dots("PrecesISN").isValid()) PrecesISN = dots("PrecesISN").toInt();
    if (dots("Virsraksts").isValid()) Virsraksts = dots("Virsraksts").toString();
    if (dots("NodaluAtlase").isValid()) NodaluAtlase = dots("NodaluAtlase").toString();
    if (dots("PrecuAtlase").isValid()) PrecuAtlase = dots("PrecuAtlase").toString();
    if (dots("NERADITIEPCENU").isValid()) NERADITIEPCENU = dots("NERADITIEPCENU").toBool();
    if (dots("NERIEPCENUIEZIM").isValid()) NERIEPCENUIEZIM = dots("NERIEPCENUIEZIM").toBool();

    KlasifFirmasNosaukums(*this);
    // An empty Virsraksts leaves the title as it stands.
    if (!Virsraksts.isEmpty()) QuickRep1.title = Virsraksts;
    QuickRep1.element(QStringLiteral("NodaluAtlase"))->caption = NodaluAtlase;
    QuickRep1.element(QStringLiteral("PrecuAtlase"))->caption = PrecuAtlase;

    ReportSQL.close();
    // The query text depends on the filters, so it is built anew for each run, after the data set
    // is closed.
    ReportSQL.setSelectSql(PrecesKartinasSQL({DatumsNo, DatumsLidz, NodalaISN, PrecesISN}));
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    // Removes what an earlier run set; a NODALA or PRECE value from then must not stay when this
    // run has no such filter.
    ReportSQL.clearParams();
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    // Reaches to the last millisecond of the day, so movements with a time of day on the closing
    // date are included.
    ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(23, 59, 59, 999)));
    // 0 means all departments, and likewise all goods below; the parameter is set only when there
    // is a key to filter by.
    if (NodalaISN != 0) ReportSQL.setParam(QStringLiteral("NODALA"), NodalaISN);
    if (PrecesISN != 0) ReportSQL.setParam(QStringLiteral("PRECE"), PrecesISN);
    ReportSQL.open();
    m_gaita.Sakt();
}

// Runs once for each printed row, in the order of the query, since m_gaita carries its state from
// row to row. DatumsNo goes along so that it knows where the period begins.
void TPrPrecKartinaKlasif::detala() {
    const PrecesKartinasGaita::Izvade iz =
        m_gaita.Rinda(ReportSQL.field(u"ISPRECE").asInt(), ReportSQL.field(u"ISNODALA").asInt(),
                      ReportSQL.field(u"FLAG").asInt(), ReportSQL.field(u"DAUDZUMS").asDouble(),
                      ReportSQL.field(u"DATUMS").asDateTime(), DatumsNo);
    QuickRep1.element(QStringLiteral("OperacijaTXT"))->caption = iz.operacija;
    QuickRep1.element(QStringLiteral("AtlikumsTXT"))->caption = iz.atlikums;
    // The frame has to be switched on or off for every row, because the same shape is used for all
    // of them.
    QuickRep1.element(QStringLiteral("shPasutijums"))->enabled = iz.sarkans;
}

// Runs as the summary band prints, after the last detail row, when the counters are complete.
// KartinasSkaitlis() turns each counter into its printed text.
void TPrPrecKartinaKlasif::kopsumma() {
    for (const Kopsumma& k : Kopsummas)
        QuickRep1.element(QString::fromLatin1(k.nosaukums))->caption =
            KartinasSkaitlis(m_gaita.Skaititajs(k.flag));
}
