/*
 * Builds the SMS window once, keeps it in the global SendSMS and uses it for one order after
 * another. Ieladet has to run before a showing: it stores the order key that btSendClick later
 * passes on and refills the choice and the editors. On sending, Teksts turns the checked row into
 * a stage and a text, SutitSMS sends and records, and its returned message decides whether the
 * window closes.
 */
#include "documents/pasutijumi/SendSMSForm.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/pasutijumi/SendSMSDati.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

TSendSMS* SendSMS = nullptr;

TSendSMS* GetSendSMS(QWidget* owner, TMainFormDati& dati) {
    // Read before getOrCreate fills the pointer; afterwards a new window could not be told from an
    // existing one, and translation and font would be applied again at every call.
    const bool jauns = !SendSMS;
    ui::getOrCreate(SendSMS, owner, dati);
    if (jauns) {
        TranslateForm(SendSMS);
        UzstaditFontu(SendSMS);
    }
    return SendSMS;
}

TSendSMS::TSendSMS(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("SendSMS")), Sesija(dati) {
    setWindowTitle(QStringLiteral("SMS izsūtīšana"));
    auto* v = new QVBoxLayout(this);
    auto* veids = new QGroupBox(QStringLiteral("SMS veids"), this);
    auto* g = new QGridLayout(veids);
    auto* grupa = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        rdText[size_t(i)] = new QRadioButton(QStringLiteral("%1. Teksts").arg(i + 1), veids);
        rdText[size_t(i)]->setObjectName(QStringLiteral("rdText%1").arg(i + 1));
        // The group ids 1 to 5 are the stages, while both arrays run from 0 to 4; Ieladet and
        // Teksts convert between them.
        grupa->addButton(rdText[size_t(i)], i + 1);
        memText[size_t(i)] = new QPlainTextEdit(veids);
        memText[size_t(i)]->setObjectName(QStringLiteral("memText%1").arg(i + 1));
        memText[size_t(i)]->setMinimumWidth(420);
        memText[size_t(i)]->setFixedHeight(memText[size_t(i)]->fontMetrics().lineSpacing() * 3 + 12);
        g->addWidget(rdText[size_t(i)], i, 0, Qt::AlignTop);
        g->addWidget(memText[size_t(i)], i, 1);
    }
    v->addWidget(veids);
    lbNosutits = new QLabel(QStringLiteral("Nosūtīts klientam :"), this);
    lbNosutits->setObjectName(QStringLiteral("lbNosutits"));
    v->addWidget(lbNosutits);
    auto* pogas = new QHBoxLayout;
    btSend = new QPushButton(QStringLiteral("Sūtīt"), this);
    btSend->setObjectName(QStringLiteral("btSend"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addStretch();
    pogas->addWidget(btSend);
    pogas->addWidget(btClose);
    v->addLayout(pogas);
    connect(btSend, &QPushButton::clicked, this, [this] { btSendClick(); });
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TSendSMS::Ieladet(int pasutijums) {
    m_pasutijums = pasutijums;
    db::Connection& c = *Sesija.ZOVADE_DB;
    const SMSPasutijums p = LasitSMSPasutijumu(c, pasutijums);
    lbNosutits->setVisible(!p.nosutits.isNull());
    // A time of exactly midnight is taken as a date stored without a time, so 00:00:00 shows the
    // date alone and 00:00:01 shows both.
    if (!p.nosutits.isNull())
        lbNosutits->setText(QStringLiteral("Nosūtīts klientam : ") +
                            p.nosutits.toString(p.nosutits.time() == QTime(0, 0)
                                                    ? QStringLiteral("dd.MM.yyyy")
                                                    : QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    // Stage 3 checks rdText[2]. A result of 0 leaves the buttons as the previous order left them.
    if (const int posms = SMSNakamaisPosms(p.statuss); posms > 0) rdText[size_t(posms - 1)]->setChecked(true);
    const SMSIestatijumi s = LasitSMSIestatijumus(c);
    for (size_t i = 0; i < 5; ++i)
        memText[i]->setPlainText(SMSTeksts(s.sabloni[i], p.numurs));
}

QString TSendSMS::Teksts(int* posms) const {
    for (size_t i = 0; i < 5; ++i) {
        if (!rdText[i]->isChecked()) continue;
        if (posms) *posms = int(i) + 1;
        const QString t = memText[i]->toPlainText();
        // An empty editor gives an empty text with no line end, though the stage is already set;
        // "A" and "B" on two lines give "A\r\nB\r\n".
        if (t.isEmpty()) return {};
        QString r;
        for (const QString& rinda : t.split(QLatin1Char('\n')))
            r += rinda + QStringLiteral("\r\n");
        return r;
    }
    if (posms) *posms = 0;
    return {};
}

void TSendSMS::btSendClick() {
    int posms = 0;
    const QString teksts = Teksts(&posms);
    QString atteikums;
    {
        // The block ends the busy state before a refusal is shown.
        ui::Busy busy;
        atteikums = SutitSMS(*Sesija.ZOVADE_DB, Http, m_pasutijums, posms, teksts);
    }
    if (!atteikums.isEmpty()) {
        ui::msg().show(atteikums);
        return;
    }
    accept();
}
