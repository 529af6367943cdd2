/*
 * Prints the goods movement card in all its variants, with m_forma deciding the bands, columns,
 * totals and export. PirmsVaicajuma freezes the selections and builds the SQL, Parametri binds its
 * values, and Sagatavot creates m_gaita, which works out balances and texts. While printing, each
 * detail row is read into m_rinda and passed through m_gaita before the column expressions show
 * it. The bands are built once in the constructor, so their expressions look at m_rinda, m_grupa
 * and m_gaita only at print time and must cope with m_gaita being null.
 */
#include "reports/goods/PrPrecuKartinaForm.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/report/Columns.h"

TPrPrecuKartina::TPrPrecuKartina(db::Connection& db)
    : TPrPrecuKartina(db, KartinasForma::Standarta, QStringLiteral("PrPrecuKartina"),
                      QStringLiteral("PREČU KARTIŅAS")) {}

// m_forma has to be set before VeidotJoslas runs, because the whole layout branches on it.
TPrPrecuKartina::TPrPrecuKartina(db::Connection& db, KartinasForma forma, const QString& name,
                                 const QString& caption)
    : TPrAtskaite(db, name, caption), m_forma(forma) {
    // The certificate card's columns add up to 182 and fit a portrait page; the other variants
    // need up to 266.
    QuickRep1.page.landscape = forma != KartinasForma::Sertifikati;
    QuickRep1.printIfEmpty = true;
    VeidotJoslas();
}

// Turns an element that addColumns made for a field into one that prints a computed value. The
// field name is cleared because several of these columns carry names that serve only to find the
// element. The element must already exist: Q_ASSERT stops on a missing one only in builds with
// assertions on.
void TPrPrecuKartina::Izteiksme(const QString& nosaukums, std::function<QVariant()> f) {
    rep::Element* e = QuickRep1.element(nosaukums);
    Q_ASSERT(e);
    e->kind = rep::ElementKind::Expression;
    e->field.clear();
    e->expression = std::move(f);
}

namespace {

// A right-aligned column whose value element bears the field's name.
rep::Column LabaKolonna(const char* virsraksts, const char* lauks, double platums) {
    // Field and element share one name so that Izteiksme can find the element afterwards.
    return {.caption = QString::fromUtf8(virsraksts),
            .field = QString::fromLatin1(lauks),
            .width = platums,
            .align = Qt::AlignRight,
            .name = QString::fromLatin1(lauks)};
}

} // namespace

// Builds the certificate card: a group header with the goods item, certificate and opening
// balance, then the movements below it. Movements are kept in m_rinda and the header in m_grupa,
// so that filling one does not disturb the other.
void TPrPrecuKartina::VeidotSertifikatuJoslas() {
    // New labels start at the band's current height, below whatever the base form has already put
    // there; the band is then enlarged to hold them.
    double y = QRBand1->height;
    QRBand1->addLabel(QStringLiteral("SertifikatsTeksts"), 0, y, 45, 4, QStringLiteral("Sertifikāts:"));
    QRBand1->addLabel(QStringLiteral("SertifikataAtlase"), 46, y, 144, 4, QString())->font =
        rep::defaultFont(8, true);
    QRBand1->height = y + 5;
    const double h = QRBand5->height;
    QRBand5->addLabel(QStringLiteral("StatussTeksts"), 0, h, 20, 4, QStringLiteral("Statuss :"));
    QRBand5->addLabel(QStringLiteral("shKartinaStatuss"), 21, h, 70, 4, QStringLiteral("Visas"));
    QRBand5->height = h + 5;

    // The date and the waybill number print straight from their fields; the other six columns are
    // switched to expressions below.
    rep::addColumns(QuickRep1, QRBand3, QRBand2, nullptr,
                    {{.caption = "Operāc.", .field = "OperacijaTXT", .width = 16, .name = "OperacijaTXT"},
                     {.caption = "Klienta/Nodaļas nosaukums",
                      .field = "KlientsNodala",
                      .width = 58,
                      .name = "KlientsNodala"},
                     {.caption = "Datums", .field = "DATUMS", .width = 17, .mask = "dd.MM.yyyy"},
                     {.caption = "Pavadzīmes Nr.", .field = "NR_PAVADZ", .width = 20},
                     LabaKolonna("Ienācis", "QRDBText7", 18),
                     LabaKolonna("Izgājis", "QRDBText9", 18),
                     LabaKolonna("Atlikums", "AtlikumsTXT", 25),
                     {.caption = "Sta-tuss", .field = "QRLabel29", .width = 10, .name = "QRLabel29"}});
    // The expressions capture only `this` and read m_rinda when printed, so the detail band's
    // beforePrint must have filled it for the current row.
    Izteiksme(QStringLiteral("OperacijaTXT"), [this] { return QVariant(m_rinda.OperacijaTXT); });
    Izteiksme(QStringLiteral("KlientsNodala"), [this] { return QVariant(m_rinda.KlientsNodala); });
    Izteiksme(QStringLiteral("QRDBText7"), [this] { return QVariant(m_rinda.SanemtsDaudzums); });
    Izteiksme(QStringLiteral("QRDBText9"), [this] { return QVariant(m_rinda.IzdotsDaudzums); });
    Izteiksme(QStringLiteral("AtlikumsTXT"), [this] { return QVariant(m_rinda.AtlikumsTXT); });
    Izteiksme(QStringLiteral("QRLabel29"), [this] { return QVariant(m_rinda.Statuss); });

    // one group per goods item and certificate (the pair, not the sum of their keys)
    rep::Group* g = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"),
        [this]() -> QVariant {
            // Keys 10 and 5 give "10/5" while 9 and 6 give "9/6", though both pairs add up to 15.
            // The slash also keeps 1 and 23 apart from 12 and 3.
            return QStringLiteral("%1/%2")
                .arg(ReportSQL.field(u"ISPRECE").asInt64())
                .arg(ReportSQL.field(u"ISSERTIF").asInt64());
        },
        10);
    rep::Band* gh = g->header();
    const auto virsraksts = [&](const char* n, const char* t, double x, double w) {
        gh->addLabel(QString::fromLatin1(n), x, 0.5, w, 4, QString::fromUtf8(t))->font =
            rep::defaultFont(8, true);
    };
    virsraksts("ArtikulsTeksts", "Artikuls", 0, 30);
    virsraksts("NosaukumsTeksts", "Zovade nosaukums, mērvien.", 31, 80);
    virsraksts("SertifTeksts", "Sertifikāts", 112, 50);
    virsraksts("SakAtlikTeksts", "Sākuma atlik.", 163, 27);
    gh->addExpression(QStringLiteral("ARTIKULS"), 0, 5, 30, 4, [this] { return QVariant(m_grupa.Artikuls); });
    gh->addExpression(QStringLiteral("QRDBText3"), 31, 5, 80, 4,
                      [this] { return QVariant(m_grupa.NosaukMervieniba); });
    gh->addExpression(QStringLiteral("SERTIF"), 112, 5, 50, 4, [this] { return QVariant(m_grupa.Sertif); });
    gh->addExpression(QStringLiteral("lbAtlikHead"), 163, 5, 27, 4, [this] {
          return QVariant(Daudzums10(m_grupa.SakAtlikums));
      })->align = Qt::AlignRight | Qt::AlignTop;
    // Runs before the header's expressions are printed: the current row is read, its name text is
    // made, and the opening balance is then asked for this goods item and certificate.
    gh->beforePrint = [this] {
        m_grupa = KartinasGaita::Nolasit(ReportSQL);
        // The cut at 100 applies to the joined text, so a long name pushes the unit out: a name of
        // 98 characters leaves room for just " /".
        m_grupa.NosaukMervieniba =
            (m_grupa.Prece + QStringLiteral(" /") + m_grupa.Mervieniba + QStringLiteral("/")).left(100);
        if (m_gaita) m_grupa.SakAtlikums = m_gaita->GrupasSakums(m_grupa);
        return true;
    };
    // Reading comes first, since Apstradat completes the row it is given; the columns then print
    // the completed texts.
    QRBand2->beforePrint = [this] {
        m_rinda = KartinasGaita::Nolasit(ReportSQL);
        if (m_gaita) m_gaita->Apstradat(m_rinda);
        return true;
    };
}

// Builds the layout for every variant but the certificate card, which has its own method. The
// steps run from the title band to the summary, and the variants leave early once they have
// nothing more to add.
void TPrPrecuKartina::VeidotJoslas() {
    if (m_forma == KartinasForma::Sertifikati) return VeidotSertifikatuJoslas();
    const bool standarta = m_forma == KartinasForma::Standarta;
    const bool papildcena = m_forma == KartinasForma::Papildcena3;
    const bool strukturv = m_forma == KartinasForma::Strukturv;
    const bool akcizeta = m_forma == KartinasForma::Akcizeta;

    // title band: the certificate and the status legend below the selection texts
    double y = QRBand1->height;
    if (!akcizeta) {
        QRBand1->addLabel(QStringLiteral("SertifikatsTeksts"), 0, y, 45, 4, QStringLiteral("Sertifikāts:"));
        QRBand1->addLabel(QStringLiteral("SertifikatuAtlase"), 46, y, 144, 4, QString())->font =
            rep::defaultFont(8, true);
        y += 4.5;
    }
    // Only the standard card explains the status letters.
    if (standarta) {
        const char* const legenda[] = {"Statuss : A - Apstiprināts", "N - Neapstiprināts",
                                       "AN - Apstiprināts/Nocenots", "NN - Neapstiprināts/Nocenots"};
        double x = 0;
        for (const char* l : legenda) {
            // The position makes the names unique: Legenda0, Legenda56, Legenda112 and Legenda168.
            QRBand1->addLabel(QStringLiteral("Legenda%1").arg(int(x)), x, y, 55, 4, QString::fromUtf8(l));
            x += 56;
        }
        y += 4.5;
    }
    QRBand1->height = y + 0.5;

    // page header: the status, the operations and the warning without opening balances
    const double h = QRBand5->height;
    // The label is left out in the third additional price card, which takes approved documents
    // only; PirmsVaicajuma skips labels that a variant lacks.
    if (!papildcena) {
        QRBand5->addLabel(QStringLiteral("StatussTeksts"), 0, h, 20, 4, QStringLiteral("Statuss :"));
        QRBand5->addLabel(QStringLiteral("shKartinaStatuss"), 21, h, 70, 4, QString());
    }
    QRBand5->addLabel(QStringLiteral("OperacijasTeksts"), 92, h, 25, 4, QStringLiteral("Operācijas :"));
    QRBand5->addLabel(QStringLiteral("shOperacijas"), 118, h, 100, 4, QString());
    // The warning is created here and switched on or off for each run by PirmsVaicajuma.
    if (!strukturv)
        QRBand5->addLabel(QStringLiteral("shBezSakAtlik"), 220, h, 57, 4,
                          QStringLiteral("Bez sākuma atlikuma !!!"));
    QRBand5->height = h + 5;

    // Columns shared by the variants are defined once and put in order further down; lambdas stand
    // for those whose caption or width differs.
    const rep::Column operacija{
        .caption = "Operāc.", .field = "OperacijaTXT", .width = 16, .name = "OperacijaTXT"};
    const rep::Column artikuls{.caption = "Artikuls", .field = "ARTIKULS", .width = 18};
    const auto nosaukums = [](double w) {
        return rep::Column{.caption = "Zovade nosaukums / Mērvienība /",
                           .field = "NosaukMervieniba",
                           .width = w,
                           .name = "NosaukMervieniba"};
    };
    const auto klients = [](const char* virsraksts, double w) {
        return rep::Column{.caption = QString::fromUtf8(virsraksts),
                           .field = "KlientsNodala",
                           .width = w,
                           .name = "KlientsNodala"};
    };
    const rep::Column datums{.caption = "Datums", .field = "DATUMS", .width = 17, .mask = "dd.MM.yyyy"};
    const rep::Column numurs{.caption = "Pavadzīmes Nr.", .field = "NR_PAVADZ", .width = 20};
    const auto iepCena = [](const char* virsraksts) { return LabaKolonna(virsraksts, "QRDBText6", 18); };
    const rep::Column ienacis = LabaKolonna("Ienācis", "QRDBText7", 15);
    const rep::Column izgajis = LabaKolonna("Izgājis", "QRDBText9", 15);
    // The sales price stays bound to PARD_CENA and is formatted by its mask. Its element name is
    // cleared because no expression has to find it.
    const auto pardCena = [](const char* virsraksts, double w) {
        rep::Column k = LabaKolonna(virsraksts, "PARD_CENA", w);
        k.name.clear();
        k.mask = QStringLiteral("#0.00000");
        return k;
    };
    const rep::Column atlikums = LabaKolonna("Atlikums", "AtlikumsTXT", 30);
    const rep::Column statuss{.caption = "Sta-tuss", .field = "lbStatuss", .width = 10, .name = "lbStatuss"};

    // Each variant picks its own set and order. The sales and orders card leaves out the
    // operation, purchase price and balance; the excise card adds a row number and the registering
    // person. The excise card shows DATUMS twice, so the second column gets a name of its own to
    // keep the two elements apart.
    std::vector<rep::Column> kolonnas;
    if (strukturv)
        kolonnas = {artikuls,
                    nosaukums(60),
                    klients("Klients un struktūrvienība/Nodaļas nosaukums", 70),
                    datums,
                    numurs,
                    ienacis,
                    izgajis,
                    pardCena("Pārdošanas cena ar PVN / Cena UZ", 22),
                    statuss};
    else if (akcizeta)
        kolonnas = {
            {.caption = "Nr. P.K.",
             .field = "lbNumurs",
             .width = 10,
             .align = Qt::AlignRight,
             .name = "lbNumurs"},
            datums,
            operacija,
            nosaukums(42),
            klients("Klienta/Nodaļas nosaukums", 38),
            {.caption = "Pavadzīmes datums",
             .field = "DATUMS",
             .width = 17,
             .mask = "dd.MM.yyyy",
             .name = "PavadzimesDatums"},
            numurs,
            iepCena("Iep.cena bez PVN"),
            ienacis,
            izgajis,
            atlikums,
            {.caption = "Preču reģistr. Vārds, Uzvārds", .field = "Ievkods", .width = 28, .name = "Ievkods"}};
    else
        kolonnas = {operacija,
                    artikuls,
                    nosaukums(48),
                    klients("Klienta/Nodaļas nosaukums", 40),
                    datums,
                    numurs,
                    iepCena(papildcena ? "Iep.cena bez PVN" : "Iep.cena bez PVN / Cena NO "),
                    ienacis,
                    izgajis,
                    pardCena(papildcena ? "Pārdošanas cena ar PVN" : "Pārdošanas cena ar PVN / Cena UZ", 18),
                    atlikums,
                    statuss};
    rep::addColumns(QuickRep1, QRBand3, QRBand2, nullptr, kolonnas);

    // the worked-out columns print the run's texts of the current row
    const auto ja = [this](const QString& n, std::function<QVariant()> f) {
        if (QuickRep1.element(n)) Izteiksme(n, std::move(f));
    };
    ja(QStringLiteral("OperacijaTXT"), [this] { return QVariant(m_rinda.OperacijaTXT); });
    ja(QStringLiteral("NosaukMervieniba"), [this] { return QVariant(m_rinda.NosaukMervieniba); });
    ja(QStringLiteral("KlientsNodala"), [this] { return QVariant(m_rinda.KlientsNodala); });
    ja(QStringLiteral("QRDBText6"), [this] { return QVariant(IepCenaTeksts()); });
    ja(QStringLiteral("QRDBText7"), [this] { return QVariant(m_rinda.SanemtsDaudzums); });
    ja(QStringLiteral("QRDBText9"), [this] { return QVariant(m_rinda.IzdotsDaudzums); });
    ja(QStringLiteral("AtlikumsTXT"), [this] { return QVariant(m_rinda.AtlikumsTXT); });
    ja(QStringLiteral("lbStatuss"), [this] { return QVariant(m_rinda.Statuss); });
    ja(QStringLiteral("lbNumurs"), [this] { return QVariant(QString::number(m_rinda.Numurs)); });
    ja(QStringLiteral("Ievkods"), [this] { return QVariant(m_rinda.Ievkods); });

    // Prepares a row before it is printed: read it, let m_gaita complete it, and only then use
    // pirmaPrecei, which draws a line above the first row of a goods item.
    QRBand2->beforePrint = [this] {
        m_rinda = KartinasGaita::Nolasit(ReportSQL);
        if (m_gaita) m_gaita->Apstradat(m_rinda);
        QRBand2->frame.top = m_rinda.pirmaPrecei;
        return true;
    };
    // Pabeigt closes the calculation before the summary's expressions read the totals. It is set
    // ahead of the return below, so the variants without totals finish their run as well.
    QRBand4->beforePrint = [this] {
        if (m_gaita) m_gaita->Pabeigt();
        return true;
    };
    if (strukturv || akcizeta) return; // no totals

    // summary: the seven totals and the two values in last purchase prices
    struct Kopsumma {
        // Each entry joins an element name and caption with a pointer to the member holding the
        // total, so a single loop can print all seven.
        const char* nosaukums;
        const char* teksts;
        double KartinasKopsummas::*lauks;
    };
    static const Kopsumma kopsummas[] = {
        {"IevAtlikTXT", "Ievadītie atlikumi :", &KartinasKopsummas::IevAtlik},
        {"SanemtsTXT", "Saņemšana :", &KartinasKopsummas::Sanemts},
        {"ParvNoTXT", "Pārvietošana NO :", &KartinasKopsummas::ParvNo},
        {"ParvUzTXT", "Pārvietošana UZ :", &KartinasKopsummas::ParvUz},
        {"IzrakstTXT", "Izrakstīšana :", &KartinasKopsummas::Izrakst},
        {"AtgrNoTXT", "Atgriezšana piegādātājam :", &KartinasKopsummas::AtgrNo},
        {"AtgrUzTXT", "Atgriezšana no pircēja :", &KartinasKopsummas::AtgrUz}};
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 15, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
    y = 1;
    // The lambda copies the member pointer instead of keeping a reference to the loop variable. A
    // total prints as zero while there is no m_gaita.
    for (const Kopsumma& k : kopsummas) {
        QRBand4->addLabel(QString::fromLatin1(k.nosaukums) + QStringLiteral("Teksts"), 16, y, 50, 4,
                          QString::fromUtf8(k.teksts));
        // the figures end before the balances' captions begin, a few millimetres apart
        QRBand4
            ->addExpression(
                QString::fromLatin1(k.nosaukums), 66, y, 25, 4,
                [this, l = k.lauks] { return QVariant(Daudzums10(m_gaita ? m_gaita->k.kopsummas.*l : 0.0)); })
            ->align = Qt::AlignRight | Qt::AlignTop;
        y += 4.5;
    }
    // Seven steps of 4.5 from 1 leave y at 32.5, which makes the band 33.5 high.
    QRBand4->height = y + 1;
    // The two values in last purchase prices belong to the standard card alone.
    if (papildcena) return;
    // This caption and the closing one are placeholders that PirmsVaicajuma replaces with texts
    // naming the period's dates.
    QRBand4->addLabel(QStringLiteral("SakAtlTeksts"), 96, 1, 100, 4,
                      QStringLiteral("Sākuma atlikums pēd. iep. cenās :"));
    QRBand4
        ->addExpression(QStringLiteral("shSakAtlSumma"), 197, 1, 30, 4,
                        [this] {
                            // The opening value stays blank in three cases: no run yet, no value
                            // worked out, or purchase prices hidden from the user. A blank is thus
                            // not the same as a printed 0.000.
                            if (!m_gaita || !m_gaita->k.sakAtlSumma || SummasSleptas())
                                return QVariant(QString());
                            return QVariant(QString::number(*m_gaita->k.sakAtlSumma, 'f', 3));
                        })
        ->align = Qt::AlignRight | Qt::AlignTop;
    QRBand4->addLabel(QStringLiteral("BeiguAtlTeksts"), 96, 5.5, 100, 4,
                      QStringLiteral("Beigu atlikums pēd. iep. cenās :"));
    QRBand4
        ->addExpression(QStringLiteral("shBeiguAtlSumma"), 197, 5.5, 30, 4,
                        [this] {
                            // The closing value is always a number in m_gaita, so only hiding
                            // blanks it; without a run it prints 0.000.
                            if (SummasSleptas()) return QVariant(QString());
                            return QVariant(
                                QString::number(m_gaita ? m_gaita->k.beiguAtlSumma : 0.0, 'f', 3));
                        })
        ->align = Qt::AlignRight | Qt::AlignTop;
}

TPrPrecuKartina::~TPrPrecuKartina() = default;

// Copies the selections into one request. The SQL and the later calculation both work from this
// copy, so they cannot drift apart if a member changes in between. A new selection has to be added
// here to reach either of them.
KartinasPieprasijums TPrPrecuKartina::Pieprasijums() const {
    KartinasPieprasijums p;
    p.Forma = m_forma;
    p.DatumsNo = DatumsNo;
    p.DatumsLidz = DatumsLidz;
    p.Apstiprinasana = Apstiprinasana;
    p.Operacijas = Operacijas;
    p.Kartosana = Kartosana;
    p.NeveiktAtlikumuAprekinu = NeveiktAtlikumuAprekinu;
    p.KlientiNoDokumenta = KlientiNoDokumenta;
    p.Sertifikats = Sertifikats;
    p.ArtikulaNr = ArtikulaNr;
    p.NodaluWhere = NodaluWhere;
    p.PrecuGrupuWhere = PrecuGrupuWhere;
    p.PrecuWhere = PrecuWhere;
    p.KlientuWhere = KlientuWhere;
    p.Papild1GrupuWhere = Papild1GrupuWhere;
    p.Papild2GrupuWhere = Papild2GrupuWhere;
    p.Papild3GrupuWhere = Papild3GrupuWhere;
    return p;
}

// Prepares everything that depends on the selections but not on the rows. The request comes first,
// the SQL is built from it, and the status and operation texts are then taken from the result.
void TPrPrecuKartina::PirmsVaicajuma() {
    // The previous run's balances are dropped at once, so nothing can print them with the new
    // query; the band handlers skip a null m_gaita.
    m_gaita.reset();
    m_p = Pieprasijums();
    m_sql = PrecuKartinasSql(Savienojums(), m_p);
    // The variants have different labels, so a missing element is simply passed over.
    const auto teksts = [this](const char* nosaukums, const QString& t) {
        if (rep::Element* e = QuickRep1.element(QString::fromLatin1(nosaukums))) e->caption = t;
    };
    // The main layout calls this label SertifikatuAtlase and the certificate card
    // SertifikataAtlase; whichever exists is filled.
    teksts("SertifikatuAtlase", Sertifikats);
    teksts("SertifikataAtlase", Sertifikats);
    if (m_forma == KartinasForma::Sertifikati)
        QuickRep1.title =
            TranslateLine(QStringLiteral("TPrSertifKartina"), QStringLiteral("QuickRepBeforePrintH1"),
                          QStringLiteral("SERTIFIKĀTU KARTIŅA PAR")) +
            QLatin1Char(' ') + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
            DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    // the moments of the two balances: after a count of the last day the card's closing is the count's
    const QString df = QStringLiteral("dd.MM.yyyy");
    teksts("SakAtlTeksts", TranslateLine(QStringLiteral("TPrPrecuKartina"), QStringLiteral("SakAtlTeksts"),
                                         QStringLiteral("Sākuma atlikums %1 sākumā pēd. iep. cenās :"),
                                         {DatumsNo.toString(df)}));
    teksts("BeiguAtlTeksts",
           TranslateLine(QStringLiteral("TPrPrecuKartina"), QStringLiteral("BeiguAtlTeksts"),
                         QStringLiteral("Beigu atlikums %1 beigās pēd. iep. cenās :"),
                         {DatumsLidz.toString(df)}));
    teksts("shKartinaStatuss", m_sql.statuss);
    teksts("shOperacijas", m_sql.operacijas);
    // The warning shows only when the run was asked not to calculate opening balances.
    if (rep::Element* e = QuickRep1.element(QStringLiteral("shBezSakAtlik")))
        e->enabled = NeveiktAtlikumuAprekinu;
}

// Binds the base report's parameters and then those returned with the SQL, so m_sql must come from
// the same run as the query text.
void TPrPrecuKartina::Parametri() {
    TPrAtskaite::Parametri();
    for (const auto& [nosaukums, vertiba] : m_sql.parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

void TPrPrecuKartina::Sagatavot() {
    // balances, prices and names are read in the run's snapshot, so they agree with its rows
    m_gaita = std::make_unique<KartinasGaita>(Savienojums(), m_p, &Lasisana());
    // The other variants work through the rows as they are printed. The third additional price
    // card starts from the closing balance and needs every row before the first one prints.
    if (m_forma != KartinasForma::Papildcena3 || !ReportSQL.active()) return;
    std::vector<KartinasRinda> rindas;
    const int n = ReportSQL.count();
    rindas.reserve(n);
    for (int i = 0; i < n; ++i) {
        ReportSQL.setRow(i);
        rindas.push_back(KartinasGaita::Nolasit(ReportSQL));
    }
    // The loop leaves the data set on its last row, so it is moved back for printing; an empty
    // result has no row to return to.
    if (n > 0) ReportSQL.first();
    m_gaita->AtlikumiNoBeigam(rindas);
}

// Gives the purchase price text for the current row. NeraditIepCenu comes first and leaves the
// column blank; a price hidden from this user prints the Slepts mark; otherwise 2.5 prints as
// 2.50000.
QString TPrPrecuKartina::IepCenaTeksts() const {
    if (NeraditIepCenu) return {};
    if (IepirkumaCenaSlepta(m_rinda.NeriepCenuUser)) return Slepts;
    return QString::number(m_rinda.IepCena, 'f', 5);
}

// One answer covers both the opening and closing values, as either sum could reveal hidden prices.
// It rests on the mark m_gaita keeps for the goods in the sum, or on false when there is no
// m_gaita.
bool TPrPrecuKartina::SummasSleptas() const {
    return IepirkumaCenaSlepta(m_gaita && m_gaita->k.sakAtlSummaPrecesAtzime);
}

// Declares the spreadsheet's columns. EksportaRinda addresses them by these exact texts, so a name
// has to be changed in both methods.
void TPrPrecuKartina::EksportaKolonnas(TExcelExport& e) {
    if (m_forma == KartinasForma::Sertifikati) {
        const std::pair<const char*, int> kolonnas[] = {
            {"ARTIKULS", 1},      {"NOSAUKUMS", 1},   {"KLIENTS", 1},
            {"PZ_NUMURS", 1},     {"DATUMS", 1},      {"MERVIENIBA", 1},
            {"DAUDZUMS", 6},      {"SERTIFIKATS", 1}, {"SANEMTAISDAUDZUMS", 6},
            {"IZDOTSDAUDZUMS", 6}};
        for (const auto& [n, veids] : kolonnas)
            e.AddColumn(QString::fromUtf8(n), veids);
        return;
    }
    // qstrcmp gives 0 for equal texts, so the condition below holds for names that are neither of
    // the two. The sales and orders card thus gets ten of the twelve columns.
    const std::pair<const char*, int> kolonnas[] = {{"Operācija", 1},
                                                    {"Artikuls", 1},
                                                    {"Zovade_nosaukums", 1},
                                                    {"Klienta_Nodaļas_nosaukums", 1},
                                                    {"Datums", 1},
                                                    {"Pavadzīmes_Nr", 1},
                                                    {"Iepirkuma_cena_bez_PVN", 6},
                                                    {"Daudzums_ienācis", 6},
                                                    {"Daudzums_izgājis", 6},
                                                    {"Pārdošanas_cena_ar_PVN", 6},
                                                    {"Atlikums", 1},
                                                    {"Statuss", 1}};
    // the sales and orders card has neither purchase prices nor balances
    for (const auto& [n, veids] : kolonnas)
        if (m_forma != KartinasForma::Strukturv ||
            (qstrcmp(n, "Iepirkuma_cena_bez_PVN") && qstrcmp(n, "Atlikums")))
            e.AddColumn(QString::fromUtf8(n), veids);
}

// Writes the row held in m_rinda, so the detail band's beforePrint must already have read and
// completed it.
void TPrPrecuKartina::EksportaRinda(TExcelExport& e) {
    const KartinasRinda& r = m_rinda;
    // An empty quantity is exported as "0", because on paper the unused side of a movement may be
    // blank but the sheet's column holds figures.
    const auto skaitlis = [](const QString& s) { return s.isEmpty() ? QStringLiteral("0") : s; };
    if (m_forma == KartinasForma::Sertifikati) {
        e.SetValue(QStringLiteral("ARTIKULS"), r.Artikuls);
        e.SetValue(QStringLiteral("NOSAUKUMS"), r.Prece);
        e.SetValue(QStringLiteral("KLIENTS"), r.Klients);
        e.SetValue(QStringLiteral("PZ_NUMURS"), r.NrPavadz);
        e.SetValue(QStringLiteral("DATUMS"), r.Datums.toString(QStringLiteral("dd.MM.yyyy")));
        e.SetValue(QStringLiteral("MERVIENIBA"), r.Mervieniba);
        // Up to 15 significant digits are written without padding, so 2.5 stays "2.5" here, unlike
        // the fixed decimals in print.
        e.SetValue(QStringLiteral("DAUDZUMS"), QString::number(r.Daudzums, 'g', 15));
        e.SetValue(QStringLiteral("SERTIFIKATS"), r.Sertif);
        e.SetValue(QStringLiteral("SANEMTAISDAUDZUMS"), skaitlis(r.SanemtsDaudzums));
        e.SetValue(QStringLiteral("IZDOTSDAUDZUMS"), skaitlis(r.IzdotsDaudzums));
        return;
    }
    const bool strukturv = m_forma == KartinasForma::Strukturv;
    // The sales and orders card keeps this column in the sheet but leaves it empty.
    e.SetValue(QStringLiteral("Operācija"), strukturv ? QString() : r.OperacijaTXT);
    e.SetValue(QStringLiteral("Artikuls"), r.Artikuls);
    e.SetValue(QStringLiteral("Zovade_nosaukums"), r.NosaukMervieniba);
    e.SetValue(QStringLiteral("Klienta_Nodaļas_nosaukums"), r.KlientsNodala);
    e.SetValue(QStringLiteral("Datums"), r.Datums.toString(QStringLiteral("dd.MM.yyyy")));
    e.SetValue(QStringLiteral("Pavadzīmes_Nr"), r.NrPavadz);
    // Skipped for the sales and orders card because EksportaKolonnas has not added the column. A
    // hidden price is exported as an empty cell, not as the mark used in print.
    if (!strukturv)
        e.SetValue(QStringLiteral("Iepirkuma_cena_bez_PVN"),
                   IepirkumaCenaSlepta(r.NeriepCenuUser) ? QString() : QString::number(r.IepCena, 'g', 15));
    e.SetValue(QStringLiteral("Daudzums_ienācis"), skaitlis(r.SanemtsDaudzums));
    e.SetValue(QStringLiteral("Daudzums_izgājis"), skaitlis(r.IzdotsDaudzums));
    e.SetValue(QStringLiteral("Pārdošanas_cena_ar_PVN"), QString::number(r.PardCena, 'g', 15));
    if (!strukturv) e.SetValue(QStringLiteral("Atlikums"), r.AtlikumsTXT);
    e.SetValue(QStringLiteral("Statuss"), r.Statuss);
}

// Sets a selection by its name and reports whether the name was known. The comparison is
// case-sensitive, and an unknown name changes nothing and returns false. A value that cannot be
// read as a number becomes 0 through toInt.
bool TPrPrecuKartina::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("Apstiprinasana"))
        Apstiprinasana = vertiba.toInt();
    else if (nosaukums == QLatin1String("Operacijas"))
        Operacijas = vertiba.toInt();
    else if (nosaukums == QLatin1String("NeveiktAtlikumuAprekinu"))
        NeveiktAtlikumuAprekinu = vertiba.toBool();
    else if (nosaukums == QLatin1String("KlientiNoDokumenta"))
        KlientiNoDokumenta = vertiba.toBool();
    else if (nosaukums == QLatin1String("NeraditIepCenu"))
        NeraditIepCenu = vertiba.toBool();
    else if (nosaukums == QLatin1String("Sertifikats"))
        Sertifikats = vertiba.toString();
    else if (nosaukums == QLatin1String("ArtikulaNr"))
        ArtikulaNr = vertiba.toString();
    else
        return false;
    return true;
}

void TPrPrecuKartina::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    // The card's request has no place for separate source and target department conditions, so
    // these two are dropped here and the rest go to the base report.
    if (loceklis == QLatin1String("NodalaUzWhere") || loceklis == QLatin1String("NodalaNoWhere")) return;
    TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}
