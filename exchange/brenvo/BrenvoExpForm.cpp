/*
 * Lets the user choose a period, departments, an article filter and a target file, and starts the
 * PASUT.DBF export. The departments are kept in the shared selection form, from which the export
 * reads its conditions when the button is pressed. The file path is restored from the registry
 * when the form is built and stored when it is destroyed. GetBrenvoExp keeps a single instance,
 * and the session is asked for through a callback each time it is needed.
 */
#include "exchange/brenvo/BrenvoExpForm.h"

#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "exchange/brenvo/BrenvoEksports.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Null whenever no form exists; GetBrenvoExp sets it and the form's destroyed signal clears it.
TBrenvoExp* BrenvoExp = nullptr;

namespace {

// Used by both the constructor and the destructor, so the path is read from where it was written.
QString EksportaAtslega() {
    return reg::root() + QStringLiteral("\\BrenvoExpForm");
}

} // namespace

// The callback must already give a connection here, because the selection form is requested during
// construction.
TBrenvoExp::TBrenvoExp(QWidget* owner, std::function<SesijasVide()> vide)
    : ui::Form(owner, QStringLiteral("BrenvoExp")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Datu eksports uz PASUT.DBF"));
    auto* v = new QVBoxLayout(this);
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), this);
    periods->setObjectName(QStringLiteral("grpPeriods"));
    auto* ph = new QHBoxLayout(periods);
    DatumsNo = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    ph->addWidget(DatumsNo);
    ph->addWidget(DatumsLidz);
    ph->addStretch();
    v->addWidget(periods);
    auto* g = new QGridLayout;
    v->addLayout(g);
    auto* lf = new QLabel(QStringLiteral("Artikulu filtrs :"), this);
    lf->setObjectName(QStringLiteral("lbArtikuluFiltrs"));
    shArtikuluFiltrs = new QLineEdit(QStringLiteral("*"), this);
    shArtikuluFiltrs->setObjectName(QStringLiteral("shArtikuluFiltrs"));
    g->addWidget(lf, 0, 0);
    g->addWidget(shArtikuluFiltrs, 0, 1);
    shPasutDBFDir = new QLineEdit(this);
    shPasutDBFDir->setObjectName(QStringLiteral("shPasutDBFDir"));
    shPasutDBFDir->setMinimumWidth(360);
    BitBtn1 = new QPushButton(QStringLiteral("Kur novievietot PASUT.DBF failu"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    g->addWidget(shPasutDBFDir, 1, 0, 1, 2);
    g->addWidget(BitBtn1, 1, 2);
    auto* pogas = new QHBoxLayout;
    btFiltrs = new QPushButton(QStringLiteral("Atlase"), this);
    btFiltrs->setObjectName(QStringLiteral("btFiltrs"));
    btExport = new QPushButton(QStringLiteral("Eksportēt"), this);
    btExport->setObjectName(QStringLiteral("btExport"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(btFiltrs);
    pogas->addStretch();
    pogas->addWidget(btExport);
    pogas->addWidget(btClose);
    v->addLayout(pogas);

    for (QWidget* l : {shArtikuluFiltrs, shPasutDBFDir})
        ui::enterMovesOn(l);
    // Shows only the departments page of the selection form. Nothing is copied back here; the
    // chosen conditions stay in that form until the export reads them.
    connect(btFiltrs, &QPushButton::clicked, this, [this] {
        TAtlaseAtsk* a = RaditAtlaseAtsk(this, *m_vide().c, m_vide().lietotajs);
        a->PaslepptVisasLapas();
        a->RaditLapu(a->Nodalas);
        a->showModal(this);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // The dialog opens at the folder and file name now in the field. The extension is added
        // only when missing, in either letter case: PASUT becomes PASUT.DBF, while pasut.dbf stays
        // as it is.
        const QString f =
            ui::files().saveFile(TranslateLine(QStringLiteral("BrenvoExp"), QStringLiteral("BitBtn1Click1"),
                                               QStringLiteral("Kur novietot PASUT.DBF failu ?")),
                                 QStringLiteral("DBF FAILI (*.DBF)"), QFileInfo(shPasutDBFDir->text()).path(),
                                 QFileInfo(shPasutDBFDir->text()).fileName());
        // a cancelled dialog leaves the path as it was
        if (!f.isEmpty())
            shPasutDBFDir->setText(
                f.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive) ? f : f + QStringLiteral(".DBF"));
    });
    connect(btExport, &QPushButton::clicked, this, [this] { btExportClick(); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);

    reg::RegKey r;
    // A key that cannot be opened, as before the first save, simply leaves the field empty.
    if (r.openKey(EksportaAtslega(), false)) {
        try {
            if (r.valueExists(QStringLiteral("Dir")))
                shPasutDBFDir->setText(r.readString(QStringLiteral("Dir")));
        } catch (const reg::Error&) {
            // an unreadable value leaves the field empty
        }
    }
    RaditAtlaseAtsk(this, *m_vide().c, m_vide().lietotajs);
    const QDate sodien = core::today();
    // The default period runs from the first of this month to the first of the next: on 15 March
    // the fields show 1 March and 1 April.
    DatumsNo->setDate(MenesaPirmaDiena(sodien));
    DatumsLidz->setDate(MenesaPirmaDiena(sodien).addMonths(1));
    // Comes after all widgets have been created and named, so that none is left out of the
    // translation or the font setting.
    TranslateForm(this);
    UzstaditFontu(this);
}

// Stores whatever the field holds at the end, whether or not an export was made. The field can
// still be read here because Qt deletes child widgets later, in the base destructor. An exception
// leaving a destructor would end the program, hence the catch.
TBrenvoExp::~TBrenvoExp() {
    try {
        reg::RegKey r;
        r.openKey(EksportaAtslega(), true);
        r.writeString(QStringLiteral("Dir"), shPasutDBFDir->text());
    } catch (const std::exception&) {
        // a settings store that cannot be written keeps the older path
    }
}

void TBrenvoExp::btExportClick() {
    if (shPasutDBFDir->text().trimmed().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("BrenvoExp"), QStringLiteral("btExportClick1"),
                                     QStringLiteral("Nav ievadīts PASUT.DBF novietošanas katalogs !!!")));
        return;
    }
    // Asked for anew at each click; without a connection the click does nothing and shows no
    // message.
    const SesijasVide v = m_vide();
    if (!v.c) return;
    TAtlaseAtsk* atlase = RaditAtlaseAtsk(this, *m_vide().c, m_vide().lietotajs);
    BrenvoAtlase a;
    a.no = DatumsNo->date();
    a.lidz = DatumsLidz->date();
    // The conditions are read now, so a change in the selection form takes effect at the next
    // export without reopening this form.
    a.nodalas = atlase->NodalaWhere;
    a.nodalasNo = atlase->NodalaNoWhere;
    a.nodalasUz = atlase->NodalaUzWhere;
    a.artikuls = shArtikuluFiltrs->text().trimmed();
    // Trimmed like the emptiness test above, so stray spaces do not become part of the file name.
    const QString fails = shPasutDBFDir->text().trimmed();
    try {
        // The job uses v, a and fails by reference, so it has to finish before this method
        // returns. Its row count is not used; a core::Error, such as a file that cannot be made,
        // is shown to the user.
        ui::runJob(
            this, windowTitle(), [&](ui::IProgress& p) { BrenvoEksportet(*v.c, a, fails, p); },
            ui::ShowJob::WhenLong);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

// The owner and the callback matter only when the form is created; while an instance exists, later
// calls get it unchanged and their arguments are ignored.
TBrenvoExp* GetBrenvoExp(QWidget* owner, std::function<SesijasVide()> vide) {
    if (!BrenvoExp) {
        BrenvoExp = new TBrenvoExp(owner, std::move(vide));
        // Without this reset the next call would return a pointer to a deleted form.
        QObject::connect(BrenvoExp, &QObject::destroyed, [] { BrenvoExp = nullptr; });
    }
    return BrenvoExp;
}
