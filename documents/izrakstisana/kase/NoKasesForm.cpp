#include "documents/izrakstisana/kase/NoKasesForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include "documents/izrakstisana/logs/PZDialogi.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp");
const QString kNedalit = QStringLiteral("NedalitPaKlientiem");
} // namespace

TNoKases::TNoKases(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("NoKases")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Datu saņemšana no kases"));
    auto* v = new QVBoxLayout(this);
    chkNedalitPaKlientiem = new QCheckBox(QStringLiteral("Nedalīt pa klientiem"), this);
    chkNedalitPaKlientiem->setObjectName(QStringLiteral("chkNedalitPaKlientiem"));
    v->addWidget(chkNedalitPaKlientiem);
    auto* pogas = new QHBoxLayout;
    v->addLayout(pogas);
    const auto poga = [&](const char* vards, const QString& teksts) {
        auto* b = new QPushButton(teksts, this);
        b->setObjectName(QLatin1String(vards));
        pogas->addWidget(b);
        return b;
    };
    bt_X_Rezims = poga("bt_X_Rezims", QStringLiteral("X režīms"));
    bt_Z_Rezims = poga("bt_Z_Rezims", QStringLiteral("Z režīms"));
    btClose = poga("btClose", QStringLiteral("Aizvērt"));
    pogasPecTiesibam();
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    v->addWidget(StatusBar1);
    connect(bt_X_Rezims, &QPushButton::clicked, this, [this] { nolasit(1); });
    connect(bt_Z_Rezims, &QPushButton::clicked, this, [this] {
        if (KasesAparats == 2) {
            ui::msg().show(TranslateLine(QStringLiteral("NoKases"), QStringLiteral("bt_Z_RezimsClick1"),
                                         QStringLiteral("Dati jāņem X režīmē !!!")));
            return;
        }
        nolasit(2);
    });
    connect(btClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // kept for the next opening, whatever the kind, as soon as it changes
    connect(chkNedalitPaKlientiem, &QCheckBox::toggled, this, [](bool b) {
        reg::RegKey k;
        if (k.openKey(kAtslega, true)) k.writeBool(kNedalit, b);
    });
    if (Sesija.ZOVADE_DB) TranslateForm(this);
    m_virsraksts = windowTitle();
}

void TNoKases::pogasPecTiesibam() {
    // a reading books the register's sales into the waybill
    const bool var = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    bt_X_Rezims->setEnabled(var);
    bt_Z_Rezims->setEnabled(var);
}

void TNoKases::created() {
    ui::setFontSize(this, Sesija.FontaIzmers);
}

void TNoKases::showEvent(QShowEvent* e) {
    // the device's own check box shows or goes first, and the window's least size with it, so the size
    // the form takes back is not held up by a row that is not there
    KasesAparats = property("KasesAparats").toInt();
    chkNedalitPaKlientiem->setVisible(KasesAparats == 27);
    if (layout()) layout()->activate();
    ui::Form::showEvent(e);
    {
        reg::RegKey k;
        bool b = false;
        if (k.openKey(kAtslega, false) && k.valueExists(kNedalit)) b = k.readBool(kNedalit);
        const QSignalBlocker s(chkNedalitPaKlientiem);
        chkNedalitPaKlientiem->setChecked(b);
    }
    const QString v = KasesVirsraksts(KasesAparats);
    setWindowTitle(v.isEmpty() ? m_virsraksts
                               : TranslateLine(objectName(), QStringLiteral("Title%1").arg(KasesAparats), v));
    StatusBar1->clear();
    // a kept window may open for another user than the one it was made for
    pogasPecTiesibam();
}

void TNoKases::nolasit(int rezims) {
    // a held firm books no sale: told before the register's file is read
    if (Sesija.ZOVADE_DB && AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) {
        done(QDialog::Rejected);
        return;
    }
    const qint64 pavadzime = property("Pavadzime").toLongLong();
    if (KasesLasitajsIr(KasesAparats) && Sesija.ZOVADE_DB && pavadzime > 0) {
        KasesVide v;
        v.statuss = [this](const QString& t) {
            StatusBar1->setText(t);
            StatusBar1->repaint();
        };
        v.jautat = [](const QString& q) {
            return ui::msg().ask(q, QString(), ui::Yes | ui::No, ui::Yes) == ui::Yes;
        };
        v.izveletiesTabulu = [] {
            return ui::files().openFile(QStringLiteral("Kur atrodas fails Optima datu fails *.DBF ?"),
                                        QStringLiteral("Datu bāzes |*.DBF"));
        };
        v.zina = [](const QString& t) { ui::msg().show(t); };
        v.nedalit = chkNedalitPaKlientiem->isChecked();
        v.lietotajs = Sesija.LietotajaDati();
        v.firma = Sesija.FirmasDati();
        v.atskaisuKatalogs = Sesija.AtskaisuKatalogs;
        // closing the client list without a choice keeps the supplier it was opened on
        v.piegadatajs = [this](int p) {
            const int k = PickKey(Window("n_klientSaraksts"), this, p, QStringLiteral("Piegādātāji"));
            return k != 0 ? k : p;
        };
        v.piedavatApmaksu = [this](const QList<int>& l) {
            TPZIzveleApmaksai* d = GetPZIzveleApmaksai(this, Sesija);
            d->Notirit();
            for (const ApmaksasPiedavajums& x : ApmaksaiPiedavat(*Sesija.ZOVADE_DB, l))
                d->Pievienot(x.klients, x.pavadzime, x.atzimets);
            d->showModal(this);
        };
        v.kluda = [this](const QString& tag, const QString& t) { MyErrorHandle(Sesija, tag, t); };
        // the wait for the register tool lets the window repaint and the clerk cancel by closing it
        v.turpinat = [this] {
            ui::pump();
            return isVisible();
        };
        // the wait has its own stop (closing the window), so no job window over it
        const ui::Busy busy;
        NolasitKasi(*Sesija.ZOVADE_DB, pavadzime, KasesAparats, rezims, v);
    }
    done(QDialog::Accepted);
}

QWidget* GetNoKases(QWidget* owner, TMainFormDati& dati) {
    static TNoKases* logs = nullptr;
    return ui::getOrCreate(logs, owner, dati);
}
