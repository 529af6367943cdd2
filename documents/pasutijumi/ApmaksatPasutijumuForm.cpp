#include "documents/pasutijumi/ApmaksatPasutijumuForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "documents/pasutijumi/PasutApmaksa.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TApmaksatPasutijumu* ApmaksatPasutijumu = nullptr;

TApmaksatPasutijumu* GetApmaksatPasutijumu(QWidget* owner) {
    return ui::getOrCreate(ApmaksatPasutijumu, owner);
}

TApmaksatPasutijumu::TApmaksatPasutijumu(QWidget* owner)
    : ui::Form(owner, QStringLiteral("ApmaksatPasutijumu")) {
    setWindowTitle(QStringLiteral("Pasūtījumu apmaksa"));
    auto* g = new QGridLayout(this);
    const auto edit = [this](const QString& n) {
        auto* e = new QLineEdit(this);
        e->setObjectName(n);
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Apmaksas veids"), this), 0, 2);
    for (int i = 0; i < 3; ++i) {
        shSumma[size_t(i)] = edit(QStringLiteral("shSumma%1").arg(i + 1));
        cmbApmaksVeids[size_t(i)] = new QComboBox(this);
        cmbApmaksVeids[size_t(i)]->setObjectName(QStringLiteral("cmbApmaksVeids%1").arg(i + 1));
        cmbApmaksVeids[size_t(i)]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        g->addWidget(new QLabel(QStringLiteral("Summa %1 :").arg(i + 1), this), i + 1, 0);
        g->addWidget(shSumma[size_t(i)], i + 1, 1);
        g->addWidget(cmbApmaksVeids[size_t(i)], i + 1, 2);
    }
    shApmaksDatums = new QDateEdit(QDate::currentDate(), this);
    shApmaksDatums->setObjectName(QStringLiteral("shApmaksDatums"));
    shApmaksDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    shApmaksDatums->setCalendarPopup(true);
    shApmaksDok = edit(QStringLiteral("shApmaksDok"));
    g->addWidget(new QLabel(QStringLiteral("Apmaksas datums :"), this), 4, 0);
    g->addWidget(shApmaksDatums, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Apmaksas Nr."), this), 5, 0);
    g->addWidget(shApmaksDok, 5, 1, 1, 2);
    chkApmaksaNeapst = new QCheckBox(QStringLiteral("Apmaksa neapstiprināta"), this);
    chkApmaksaNeapst->setObjectName(QStringLiteral("chkApmaksaNeapst"));
    g->addWidget(chkApmaksaNeapst, 6, 1, 1, 2);
    auto* kontesana = new QGroupBox(QStringLiteral("Apmaksas kontēšana"), this);
    auto* k = new QGridLayout(kontesana);
    shDebets = edit(QStringLiteral("shDebets"));
    shKredits = edit(QStringLiteral("shKredits"));
    shDebetsPVN = edit(QStringLiteral("shDebetsPVN"));
    shKreditsPVN = edit(QStringLiteral("shKreditsPVN"));
    k->addWidget(new QLabel(QStringLiteral("Debets"), kontesana), 0, 1);
    k->addWidget(new QLabel(QStringLiteral("Kredīts"), kontesana), 0, 2);
    k->addWidget(new QLabel(QStringLiteral("Apmaksas summa"), kontesana), 1, 0);
    k->addWidget(shDebets, 1, 1);
    k->addWidget(shKredits, 1, 2);
    k->addWidget(new QLabel(QStringLiteral("Apmaksas PVN"), kontesana), 2, 0);
    k->addWidget(shDebetsPVN, 2, 1);
    k->addWidget(shKreditsPVN, 2, 2);
    g->addWidget(kontesana, 7, 0, 1, 3);
    btApmaksat = new QPushButton(QStringLiteral("A&pmaksāt"), this);
    btApmaksat->setObjectName(QStringLiteral("btApmaksat"));
    BtClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    g->addWidget(btApmaksat, 8, 1);
    g->addWidget(BtClose, 8, 2);
    connect(btApmaksat, &QPushButton::clicked, this, [this] { btApmaksatClick(); });
    connect(BtClose, &QPushButton::clicked, this, &QDialog::reject);
    TranslateForm(this);
}

void TApmaksatPasutijumu::Ieladet(int pasutijums, int apmaksasVeids, int virziens) {
    m_pasutijums = pasutijums;
    m_virziens = virziens;
    db::Connection& c = *MainFormDati->ZOVADE_DB;
    const PasutApmaksasSakums s = PasutApmaksasStavoklis(c, pasutijums);
    if (!s.ir) return;
    if (cmbApmaksVeids[0]->count() == 0) {
        const int nodala = db::scalar<int>(
            c, QStringLiteral("SELECT ISNODALA FROM O_PASPAV WHERE ISN = :ISN"), {{"ISN", pasutijums}}, 0);
        db::Query k(c, QStringLiteral("SELECT ISN FROM O_APMKONTI"));
        ApmKontiKombo(nodala, k);
        for (; !k.eof(); k.next())
            for (QComboBox* b : cmbApmaksVeids)
                b->addItem(k.field(u"NOSAUKUMS").asString(), k.field(u"ISN").asInt());
    }
    for (QComboBox* b : cmbApmaksVeids)
        b->setCurrentIndex(b->findData(apmaksasVeids));
    shApmaksDok->setText(s.numurs);
    chkApmaksaNeapst->setChecked(s.neapstiprinats);
    shApmaksDatums->setDate(QDate::currentDate());
    shSumma[0]->setText(core::shortestText(s.atlikums()));
    shSumma[1]->setText(QStringLiteral("0"));
    shSumma[2]->setText(QStringLiteral("0"));
}

void TApmaksatPasutijumu::btApmaksatClick() {
    btApmaksat->setFocus();
    PasutApmaksa a;
    for (size_t i = 0; i < 3; ++i) {
        a.Summas[i] = shSumma[i]->text();
        a.Veidi[i] = cmbApmaksVeids[i]->currentData().toInt();
    }
    a.Datums = shApmaksDatums->date();
    a.Dokuments = shApmaksDok->text();
    a.Virziens = m_virziens;
    a.Debets = shDebets->text();
    a.Kredits = shKredits->text();
    a.DebetsPVN = shDebetsPVN->text();
    a.KreditsPVN = shKreditsPVN->text();
    a.Neapstiprinata = chkApmaksaNeapst->isChecked();
    a.TikaiTekosaDiena = MainFormDati->APMIZRTEKDIENA;
    try {
        const QString atteikums = PasutApmaksat(*MainFormDati->ZOVADE_DB, m_pasutijums, a);
        if (!atteikums.isEmpty()) {
            ui::msg().show(atteikums);
            shApmaksDatums->setFocus();
            return;
        }
    } catch (const core::Error& e) {
        MyErrorHandle(QStringLiteral("TApmaksatPasutijumu::btApmaksatClick"),
                      TranslateLine(QStringLiteral("TApmaksatPZ"), QStringLiteral("btApmaksatClickM1"),
                                    QStringLiteral("Apmaksu izdarīt neizdevās !!!")) +
                          QLatin1Char(' ') + e.message());
        return;
    }
    accept();
}
