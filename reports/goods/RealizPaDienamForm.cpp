/*
 * Shows the sales-by-days window, reads its list on request and exports it to XLSX. A refresh
 * first loads the daily quantities into m_dienas and then opens SarakstsSQL, whose calculated
 * fields look each goods item up there; grid and export both read that one dataset. The selection
 * dialog only holds conditions, so a changed selection or period shows after the next refresh.
 */
#include "reports/goods/RealizPaDienamForm.h"
#include "platform/core/Clock.h"

#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/EksportaVieta.h"
#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"

#include "platform/ui/DatePicker.h"
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Fails = QStringLiteral("RealizPaDienam.XLSX");

QPushButton* Poga(QWidget* logs, const char* nosaukums, const QString& teksts) {
    auto* b = new QPushButton(teksts, logs);
    b->setObjectName(QString::fromLatin1(nosaukums));
    return b;
}

// Fifteen significant digits drop binary noise, so 0.1 + 0.2 is written as 0.3, and the decimal
// sign is a point whatever the system's locale.
QString Skaitlis(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace

TRealizPaDienam::TRealizPaDienam(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("RealizPaDienam")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Realizācija pa dienām"));
    auto* v = new QVBoxLayout(this);
    auto* augsa = new QHBoxLayout;
    v->addLayout(augsa);
    LaikaPeriods = new QGroupBox(QStringLiteral("Laika periods"), this);
    LaikaPeriods->setObjectName(QStringLiteral("LaikaPeriods"));
    auto* lp = new QHBoxLayout(LaikaPeriods);
    DatumsNo = ui::datePicker(LaikaPeriods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(LaikaPeriods, QStringLiteral("DatumsLidz"));
    lp->addWidget(DatumsNo);
    lp->addWidget(DatumsLidz);
    augsa->addWidget(LaikaPeriods);
    btAtlase = Poga(this, "btAtlase", QStringLiteral("&Atlase"));
    btRefresh = Poga(this, "btRefresh", QStringLiteral("Atjaunot"));
    augsa->addWidget(btAtlase);
    augsa->addWidget(btRefresh);
    // the stock column is today's stock, whatever the period of the day columns
    lbTekosieAtlikumi = new QLabel(QStringLiteral("Izmantoti tekošie atlikumi"), this);
    lbTekosieAtlikumi->setObjectName(QStringLiteral("lbTekosieAtlikumi"));
    augsa->addWidget(lbTekosieAtlikumi);
    augsa->addStretch(1);

    grdSaraksts = new ui::Grid(this, QStringLiteral("grdSaraksts"));
    grdSaraksts->setObjectName(QStringLiteral("grdSaraksts"));
    grdSaraksts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSaraksts->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(grdSaraksts, 1);

    auto* apaksa = new QHBoxLayout;
    v->addLayout(apaksa);
    btExpXLS = Poga(this, "btExpXLS", QStringLiteral("Saglabāt XLS"));
    btClose = Poga(this, "btClose", QStringLiteral("Aizvērt"));
    apaksa->addStretch(1);
    apaksa->addWidget(btExpXLS);
    apaksa->addWidget(btClose);

    // The calculated fields are declared once, here, before the dataset is first opened; later
    // refreshes replace only its statement and parameters.
    SarakstsSQL.addCalcField(QStringLiteral("KopDaudzums"), db::FieldType::Real);
    for (int d = 1; d <= 31; ++d)
        SarakstsSQL.addCalcField(QStringLiteral("Diena_%1").arg(d), db::FieldType::Real);
    // Works out the day columns and the total of one row from m_dienas, without another query.
    // Sales of 2 on the 3rd and 5 on the 10th give Diena_3 = 2, Diena_10 = 5 and KopDaudzums = 7.
    // A day with a zero sum is not set, and the export relies on that null to leave its cell out.
    // Goods without sales still get a total of 0.
    SarakstsSQL.onCalcFields = [this](db::DataSet& ds) {
        const auto it = m_dienas.constFind(ds.field(u"ISPRECE").value().toInt64());
        double kopa = 0;
        if (it != m_dienas.constEnd())
            for (int d = 0; d < 31; ++d)
                if ((*it)[size_t(d)] != 0) {
                    ds.field(QStringLiteral("Diena_%1").arg(d + 1)).setValue((*it)[size_t(d)]);
                    kopa += (*it)[size_t(d)];
                }
        ds.field(u"KopDaudzums").setValue(kopa);
    };

    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btRefresh, &QPushButton::clicked, this, [this] { VeidotSarakstu(); });
    connect(btExpXLS, &QPushButton::clicked, this, [this] { btExpXLSClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });

    // The period starts as the whole current month, which always fits the day columns without two
    // dates sharing one.
    const QDate sodien = core::today();
    DatumsNo->setDate(MenesaPirmaDiena(sodien));
    DatumsLidz->setDate(MenesaPedejaDiena(sodien));
    // No list is open yet, so this leaves the export button disabled.
    atjaunotPogas();
    TranslateForm(this);
    UzstaditFontu(this);
    // room for the goods' names and the month's day columns from the first opening
    resize(1180, 640);
}

TRealizPaDienam::~TRealizPaDienam() = default;

void TRealizPaDienam::atjaunotPogas() {
    // nothing to write until a list is shown
    btExpXLS->setEnabled(SarakstsSQL.active() && SarakstsSQL.count() > 0);
}

// Offers only the four pages named below, by hiding all of them first. Closing the dialog reads
// nothing; VeidotSarakstu takes the conditions from the form it gets through the same
// RaditAtlaseAtsk call.
void TRealizPaDienam::btAtlaseClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    a->PaslepptVisasLapas();
    for (QWidget* lapa : {a->Nodalas, a->PrecuGrupas, a->Klienti, a->Zovade})
        a->RaditLapu(lapa);
    a->showModal(this);
}

// Rebuilds the list from the current period and selection. The goods and stock do not depend on
// the period, only the day columns do.
void TRealizPaDienam::VeidotSarakstu() {
    const QDate no = DatumsNo->date();
    const QDate lidz = RealizPaDienamBeigas(no, DatumsLidz->date());
    // The shortened end is written back, so the window shows the period that was really read.
    if (lidz != DatumsLidz->date()) DatumsLidz->setDate(lidz);
    const TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    const RealizSql s = RealizPaDienamSql(*a);
    {
        ui::Busy busy;
        // Has to come before the open below, since the calculated fields read m_dienas. Only the
        // department condition is passed: quantities of goods outside the list are simply never
        // looked up.
        m_dienas = RealizPaDienamDienas(*Sesija.ZOVADE_DB, no, lidz, a->NodalaWhere);
        SarakstsSQL.close();
        SarakstsSQL.setConnection(*Sesija.ZOVADE_DB);
        SarakstsSQL.setSelectSql(s.teksts);
        // A new selection may have fewer conditions than the last one, so its parameters must not
        // mix with those of the previous statement.
        SarakstsSQL.clearParams();
        for (const auto& [n, v] : s.parametri.items())
            SarakstsSQL.setParam(n, v);
        SarakstsSQL.open();
    }
    grdSaraksts->bind(SarakstsSQL);
    std::vector<ui::ColumnSpec> k{{"ARTIKULS", "ARTIKULS"},
                                  {"PRECE", "PRECE", 216},
                                  {"PRGRUPA", "Preču grupa", 193},
                                  {"PARDCENA1", "Pārd.cena", 0, 0, "0.00"},
                                  {"ATLIKUMS", "ATLIKUMS", 0, 0, "0.0"},
                                  {"KopDaudzums", "Kop.daudz.", 0, int(Qt::AlignCenter), "0.0"}};
    // All 31 columns are made whatever the period; days without sales stay empty.
    for (int d = 1; d <= 31; ++d)
        k.push_back({QStringLiteral("Diena_%1").arg(d), QString::number(d), 35, int(Qt::AlignCenter), "0.0"});
    k.push_back({"ISPRECE", "ISPRECE", 0, 0, {}, false});
    grdSaraksts->setColumns(std::move(k));
    atjaunotPogas();
}

// Writes the rows already in SarakstsSQL, without reading the database again for a new list. A
// file is kept only when every row was accepted and the job ran to its end; otherwise the
// exporter's Atmest is called.
void TRealizPaDienam::btExpXLSClick() {
    if (!SarakstsSQL.active()) return;
    const QString cels = EksportaVieta(QStringLiteral("Eksports uz XLSX"), Fails,
                                       QStringLiteral("XLSX faili|*.XLSX|Visi faili|*.*"));
    if (cels.isEmpty()) return;
    // Declared outside the block because the result is needed after the exporter has been
    // destroyed at its end.
    bool ierakstits = true;
    {
        TExcelExport e(cels);
        // the figures in the grid's formats
        const struct {
            const char* n;
            int veids;
            const char* maska;
        } kolonnas[] = {{"Artikuls", 1, ""},    {"Zovade_Nosaukums", 1, ""},
                        {"Preču_grupa", 1, ""}, {"Pārdošanas_cena", 6, "0.00"},
                        {"Atlikums", 6, "0.0"}, {"Kopējais_daudzums", 6, "0.0"}};
        // These names must match the ones given to SetValue below letter for letter; some hold
        // Latvian letters, hence fromUtf8.
        for (const auto& k : kolonnas)
            e.AddColumn(QString::fromUtf8(k.n), k.veids, QString::fromLatin1(k.maska));
        for (int d = 1; d <= 31; ++d)
            e.AddColumn(QStringLiteral("Diena_%1").arg(d), 6, QStringLiteral("0.0"));
        // The job body captures by reference and runs inside runJob, while the exporter and the
        // flag are still alive. A refused row clears ierakstits, which ends the loop.
        const auto rindas = [&](ui::IProgress& p) {
            p.setRange(SarakstsSQL.count());
            for (int i = 0; i < SarakstsSQL.count() && ierakstits; ++i) {
                p.tick();
                // The field reads below follow the dataset's current row, so it is moved first.
                SarakstsSQL.setRow(i);
                e.SetValue(QStringLiteral("Artikuls"), SarakstsSQL.field(u"ARTIKULS").asString());
                e.SetValue(QStringLiteral("Zovade_Nosaukums"), SarakstsSQL.field(u"PRECE").asString());
                e.SetValue(QStringLiteral("Preču_grupa"), SarakstsSQL.field(u"PRGRUPA").asString());
                e.SetValue(QStringLiteral("Pārdošanas_cena"),
                           Skaitlis(SarakstsSQL.field(u"PARDCENA1").asDouble()));
                e.SetValue(QStringLiteral("Atlikums"), Skaitlis(SarakstsSQL.field(u"ATLIKUMS").asDouble()));
                e.SetValue(QStringLiteral("Kopējais_daudzums"),
                           Skaitlis(SarakstsSQL.field(u"KopDaudzums").asDouble()));
                for (int d = 1; d <= 31; ++d) {
                    const QString lauks = QStringLiteral("Diena_%1").arg(d);
                    // A day without sales is null, and asDouble would turn it into a number;
                    // skipping it keeps the cell from being set to 0.
                    if (!SarakstsSQL.field(lauks).isNull())
                        e.SetValue(lauks, Skaitlis(SarakstsSQL.field(lauks).asDouble()));
                }
                ierakstits = e.InsertLine();
            }
        };
        // Stays false unless runJob reports a full run, which tells a stopped job from a refused
        // row.
        bool lidzGalam = false;
        try {
            lidzGalam = ui::runJob(this, QStringLiteral("Eksports uz XLSX"), rindas);
        } catch (...) {
            // The unfinished output is dropped before the exception goes on to the caller.
            e.Atmest();
            throw;
        }
        // a list cut short by a refused row or a stop is not left behind as if whole
        if (!ierakstits || !lidzGalam)
            e.Atmest();
        else
            ierakstits = e.Close() && !e.Inerts();
        // A stopped job ends without a message.
        if (!lidzGalam) return;
    }
    if (!ierakstits) return; // the exporter said why
    // The text is looked up under PasutPZSalidzinasana, not under this form's name, so its
    // translation is kept there.
    ui::msg().show(TranslateLine(QStringLiteral("PasutPZSalidzinasana"), QStringLiteral("btExpXLSClick1"),
                                 QStringLiteral("Izveidots fails")) +
                   QLatin1Char(' ') + QDir::toNativeSeparators(cels));
}

// The pointer outlives the call, which lets getOrCreate find a window made earlier.
TRealizPaDienam* GetRealizPaDienam(QWidget* owner, TMainFormDati& dati) {
    static TRealizPaDienam* logs = nullptr;
    return ui::getOrCreate(logs, owner, dati);
}
