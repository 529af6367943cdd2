/*
 * Lists certificate balances row by row, with a footer per goods item and a summary that set the
 * certificates' sum against the stock. PirmsVaicajuma copies the selection into m_p and builds the
 * statement from it, Parametri binds that statement's values, and Sagatavot creates m_gaita from
 * the same m_p. While printing, the detail band reads a row into m_rinda and has m_gaita work it
 * out; the item footer takes its figures into m_kajene, and the summary reads m_gaita->kopa. Print
 * expressions and export share m_rinda, so the band must have handled the row first.
 */
#include "reports/goods/PrSertAtlikumiForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/report/Columns.h"

TPrSertAtlikumi::TPrSertAtlikumi(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrSertAtlikumi"), QStringLiteral("SERTIFIKĀTU ATLIKUMI")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    // Field and element get the same name, because the code below finds these elements again by
    // name to place the sums and replace their content.
    const auto skaitlis = [](const char* virsraksts, const char* nosaukums, double w) {
        return rep::Column{.caption = QString::fromUtf8(virsraksts),
                           .field = QString::fromLatin1(nosaukums),
                           .width = w,
                           .align = Qt::AlignRight,
                           .name = QString::fromLatin1(nosaukums)};
    };
    rep::addColumns(
        QuickRep1, QRBand3, QRBand2, nullptr,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 22},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 40, .name = "QRDBText1"},
         {.caption = "Piegādātājs", .field = "Klients", .width = 28, .name = "Klients"},
         {.caption = "Nodaļa", .field = "NODALA", .width = 26},
         {.caption = "Saņemšanas pavadzīmes Nr", .field = "PZ_Nr", .width = 20, .name = "PZ_Nr"},
         {.caption = "Sertifikāts", .field = "SERTIFIKATS", .width = 26},
         skaitlis("Sertif. atlik.", "Atlikums", 18),
         {.caption = "Sertif. derīg. termiņš", .field = "DERIGSLIDZ", .width = 18, .mask = "dd.MM.yyyy"},
         skaitlis("Iep. cena bez PVN", "IepCena", 16),
         skaitlis("Iep. cena ar PVN", "IepCenaArPVN", 16),
         {.caption = "Pārd. cena ar PVN",
          .field = "PARDCENA1",
          .width = 16,
          .align = Qt::AlignRight,
          .mask = "#0.000"},
         skaitlis("Pārd. summa ar PVN", "PardSumma", 18)});
    // the selection of this report has no clients
    for (const char* n : {"KlientuAtlaseTeksts", "KlientuAtlase"})
        if (rep::Element* e = QuickRep1.element(QString::fromLatin1(n))) e->enabled = false;
    // the sums stand under their columns
    const double atlikumsX = QuickRep1.element(QStringLiteral("Atlikums"))->left;
    const double summaX = QuickRep1.element(QStringLiteral("PardSumma"))->left;
    QuickRep1.element(QStringLiteral("AtlikumsCaption"))->name = QStringLiteral("MEN_2TXT");
    QuickRep1.element(QStringLiteral("PARDCENA1Caption"))->name = QStringLiteral("MEN_3TXT");
    // Turns a bound column into one that prints the result of f. The field is cleared so that only
    // the expression supplies the text; f runs at print time and so reads the m_rinda of the
    // current row.
    const auto izteiksme = [this](const char* nosaukums, std::function<QVariant()> f) {
        rep::Element* e = QuickRep1.element(QString::fromLatin1(nosaukums));
        Q_ASSERT(e);
        e->kind = rep::ElementKind::Expression;
        e->field.clear();
        e->expression = std::move(f);
    };
    // the worked-out fields stay empty where the certificate has no balance
    const auto jaBilance = [this](std::function<QString()> f) {
        // f is captured by copy, since the returned lambda outlives this call. The test is on the
        // number, not its printed form: a balance of 0.0004 prints as 0.000 yet keeps its price,
        // and a negative balance counts as a balance.
        return [this, f] { return QVariant(m_rinda.Atlikums == 0 ? QString() : f()); };
    };
    izteiksme("Atlikums", [this] { return QVariant(QString::number(m_rinda.Atlikums, 'f', 3)); });
    izteiksme("Klients", [this] { return QVariant(m_rinda.Klients); });
    izteiksme("PZ_Nr", [this] { return QVariant(m_rinda.PzNr); });
    izteiksme("IepCena", jaBilance([this] { return Cena(m_rinda.IepCena); }));
    izteiksme("IepCenaArPVN", jaBilance([this] { return Cena(m_rinda.IepCenaArPVN); }));
    izteiksme("PardSumma", jaBilance([this] { return QString::number(m_rinda.PardSumma, 'f', 2); }));

    // only a certificate with a balance prints
    QRBand2->beforePrint = [this] {
        // Aprekinat works on the row just read, and drukat is looked at only after it. A row that
        // then stays unprinted has still passed through Aprekinat; without m_gaita no line prints.
        m_rinda = SertAtlikumuGaita::Nolasit(ReportSQL);
        if (!m_gaita) return false;
        m_gaita->Aprekinat(m_rinda);
        return m_rinda.drukat;
    };

    // one footer per goods item: the certificates' sum against its whole stock
    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISPRECE")}, 0, 5);
    rep::Band* k = g->footer();
    k->name = QStringLiteral("bndGrupasBeigas");
    // Footer positions hang on the balance column: this label ends 1 before it (-31 + 30), the sum
    // takes 0 to 18, the next label 19 to 49, the stock 50 to 70 and the mark starts at 72.
    // Widening one part means moving those after it.
    k->addLabel(QStringLiteral("KopaPreceiTeksts"), atlikumsX - 31, 0.5, 30, 4,
                QStringLiteral("Kopā precei :"));
    k->addExpression(QStringLiteral("QRExpr1"), atlikumsX, 0.5, 18, 4, [this] {
         return QVariant(QString::number(m_kajene.sertSumma, 'f', 2));
     })->align = Qt::AlignRight | Qt::AlignTop;
    k->addLabel(QStringLiteral("PrecuAtlikumsTeksts"), atlikumsX + 19, 0.5, 30, 4,
                QStringLiteral("Preču atlikums :"));
    k->addExpression(QStringLiteral("shZovadeAtlik"), atlikumsX + 50, 0.5, 20, 4, [this] {
         return QVariant(QString::number(m_kajene.precesAtlikums, 'f', 3));
     })->align = Qt::AlignRight | Qt::AlignTop;
    k->addExpression(QStringLiteral("shIzsaukums"), atlikumsX + 72, 0.5, 10, 4,
                     [this] { return QVariant(m_kajene.atskiriba ? QStringLiteral("!!!") : QString()); });
    // The footer's expressions read the copy in m_kajene, so it has to be filled here, before they
    // are evaluated. A false drukat drops the whole footer.
    k->beforePrint = [this] {
        if (!m_gaita) return false;
        m_kajene = m_gaita->PrecesBeigas();
        return m_kajene.drukat;
    };

    // The summary reads the running totals when it prints, not when it is built here. With no
    // m_gaita, as between PirmsVaicajuma and Sagatavot, it shows zeros.
    QRBand4
        ->addExpression(
            QStringLiteral("QRExpr3"), atlikumsX, 1, 18, 4,
            [this] { return QVariant(QString::number(m_gaita ? m_gaita->kopa.sertSumma : 0.0, 'f', 2)); })
        ->align = Qt::AlignRight | Qt::AlignTop;
    QRBand4->addLabel(QStringLiteral("PrecuAtlikumsTeksts2"), atlikumsX + 19, 1, 30, 4,
                      QStringLiteral("Preču atlikums :"));
    QRBand4
        ->addExpression(
            QStringLiteral("shZovadeAtlik2"), atlikumsX + 50, 1, 20, 4,
            [this] { return QVariant(QString::number(m_gaita ? m_gaita->kopa.precuAtlikumi : 0.0, 'f', 3)); })
        ->align = Qt::AlignRight | Qt::AlignTop;
    QRBand4->addExpression(QStringLiteral("shIzsaukums2"), atlikumsX + 72, 1, 10, 4, [this] {
        return QVariant(m_gaita && m_gaita->kopa.atskiriba() ? QStringLiteral("!!!") : QString());
    });
    QRBand4
        ->addExpression(
            QStringLiteral("QRExpr2"), summaX, 1, 18, 4,
            [this] { return QVariant(QString::number(m_gaita ? m_gaita->kopa.pardSumma : 0.0, 'f', 2)); })
        ->align = Qt::AlignRight | Qt::AlignTop;
    QRBand4->height = 6;
}

TPrSertAtlikumi::~TPrSertAtlikumi() = default;

// Starts a run from nothing: the previous m_gaita goes and m_p is emptied, so no condition of an
// earlier run survives. A new selection field has to be copied here, before m_sql is built, or
// neither the statement nor m_gaita will know of it.
void TPrSertAtlikumi::PirmsVaicajuma() {
    m_gaita.reset();
    m_p = {};
    m_p.DatumsLidz = DatumsLidz;
    m_p.SertDatumsNo = SertDatumsNo;
    m_p.SertDatumsLidz = SertDatumsLidz;
    m_p.NodaluWhere = NodaluWhere;
    m_p.PrecuGrupuWhere = PrecuGrupuWhere;
    m_p.PrecuWhere = PrecuWhere;
    m_p.Papild1GrupuWhere = Papild1GrupuWhere;
    m_p.Papild2GrupuWhere = Papild2GrupuWhere;
    m_p.Papild3GrupuWhere = Papild3GrupuWhere;
    m_sql = SertAtlikumuVaicajums(m_p);
}

// Names and values come from m_sql, as does the text, so the two match.
void TPrSertAtlikumi::Parametri() {
    // the statement has no DATNO: only its own parameters
    for (const auto& [nosaukums, vertiba] : m_sql.parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// Needs the m_p of PirmsVaicajuma and must run before the first row, since the detail band prints
// nothing without m_gaita.
void TPrSertAtlikumi::Sagatavot() {
    // balances and prices read in the run's snapshot, so they agree with its rows
    m_gaita = std::make_unique<SertAtlikumuGaita>(Savienojums(), m_p, &Lasisana());
}

// Gives three decimals, 1.5 as 1.500, or the Slepts text when purchase prices are hidden. Through
// jaBilance a zero balance stays empty even then.
QString TPrSertAtlikumi::Cena(double v) const {
    return IepirkumaCenaSlepta(false) ? Slepts : QString::number(v, 'f', 3);
}

// These names must match those EksportaRinda sets; they differ from the print's element names, as
// PARD_CENA does from PARDCENA1.
void TPrSertAtlikumi::EksportaKolonnas(TExcelExport& e) {
    const std::pair<const char*, int> kolonnas[] = {{"ARTIKULS", 1},  {"NOSAUKUMS", 1},  {"SERTIFIKATS", 1},
                                                    {"NODALA", 1},    {"DERIGSLIDZ", 1}, {"PARD_CENA", 6},
                                                    {"ATLIKUMS", 6},  {"PARDSUMMA", 6},  {"KLIENTS", 1},
                                                    {"PZ_NUMURS", 1}, {"IEPCENA", 6},    {"IEPCENAARPVN", 6}};
    for (const auto& [n, veids] : kolonnas)
        e.AddColumn(QString::fromLatin1(n), veids);
}

// Writes the row the detail band last worked out. Numbers keep up to 15 significant digits instead
// of the print's rounding, and the print's blanking of prices at a zero balance is not applied
// here.
void TPrSertAtlikumi::EksportaRinda(TExcelExport& e) {
    const SertAtlikumuRinda& r = m_rinda;
    const auto skaitlis = [](double v) { return QString::number(v, 'g', 15); };
    e.SetValue(QStringLiteral("ARTIKULS"), r.Artikuls);
    e.SetValue(QStringLiteral("NOSAUKUMS"), r.Prece);
    e.SetValue(QStringLiteral("SERTIFIKATS"), r.Sertifikats);
    e.SetValue(QStringLiteral("NODALA"), r.Nodala);
    e.SetValue(QStringLiteral("DERIGSLIDZ"), r.DerigsLidz.toString(QStringLiteral("dd.MM.yyyy")));
    e.SetValue(QStringLiteral("PARD_CENA"), skaitlis(r.PardCena1));
    e.SetValue(QStringLiteral("ATLIKUMS"), skaitlis(r.Atlikums));
    e.SetValue(QStringLiteral("PARDSUMMA"), skaitlis(r.PardSumma));
    e.SetValue(QStringLiteral("KLIENTS"), r.Klients);
    e.SetValue(QStringLiteral("PZ_NUMURS"), r.PzNr);
    // a price hidden in print is not written either
    const bool slepts = IepirkumaCenaSlepta(false);
    e.SetValue(QStringLiteral("IEPCENA"), slepts ? QString() : skaitlis(r.IepCena));
    e.SetValue(QStringLiteral("IEPCENAARPVN"), slepts ? QString() : skaitlis(r.IepCenaArPVN));
}

// The option names differ from the fields they fill. Dates must be set before PirmsVaicajuma
// copies them; a value that is no date becomes an invalid QDate, and false means the name is not
// handled here.
bool TPrSertAtlikumi::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("SertDerigsNo"))
        SertDatumsNo = vertiba.toDate();
    else if (nosaukums == QLatin1String("SertDerigsLidz"))
        SertDatumsLidz = vertiba.toDate();
    else
        return false;
    return true;
}

// These two terms are dropped silently; the rest go to the base class unchanged.
void TPrSertAtlikumi::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("NodalaUzWhere") || loceklis == QLatin1String("NodalaNoWhere")) return;
    TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}
