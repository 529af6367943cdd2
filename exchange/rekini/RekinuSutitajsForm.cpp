/*
 * Builds the window shared by the senders and keeps its address list, send button and remembered
 * settings in step. Edits to the list or the free address run atjaunotSutit(), which enables
 * sending from the addresses at hand and the user's right. The derived sender supplies the
 * document kind through sutamaisVeids() and saves the chosen form itself when it closes.
 */
#include "exchange/rekini/RekinuSutitajsForm.h"
#include "common/data/Valodas.h"
#include "common/epasts/RekinaNosutisana.h"
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TRekinuSutitajs::TRekinuSutitajs(QWidget* owner, const Uzraksti& u, SesijasVide vide)
    : ui::Form(owner, u.logs), m_vide(std::move(vide)), m_atslega(reg::root() + QLatin1Char('\\') + u.logs) {
    setWindowTitle(u.virsraksts);
    auto* v = new QVBoxLayout(this);
    rdRekinaForma = new ui::RadioGroup(this, QStringLiteral("rdRekinaForma"), u.forma);
    v->addWidget(rdRekinaForma);
    lbSablonaFails = new QLabel(this);
    lbSablonaFails->setObjectName(QStringLiteral("lbSablonaFails"));
    lbSablonaFails->setWordWrap(true);
    v->addWidget(lbSablonaFails);
    chkSaraksts = new QListWidget(this);
    chkSaraksts->setObjectName(QStringLiteral("chkSaraksts"));
    v->addWidget(chkSaraksts);
    m_rinda = new QGridLayout;
    m_rinda->addWidget(new QLabel(u.brivais, this), 0, 0);
    m_brivais = new QLineEdit(this);
    m_brivais->setObjectName(u.brivaLauks);
    m_rinda->addWidget(m_brivais, 0, 1);
    v->addLayout(m_rinda);
    auto* teksts = new QGroupBox(u.teksts, this);
    auto* tl = new QVBoxLayout(teksts);
    memBrivaisTeksts = new QPlainTextEdit(teksts);
    memBrivaisTeksts->setObjectName(QStringLiteral("memBrivaisTeksts"));
    tl->addWidget(memBrivaisTeksts);
    v->addWidget(teksts);
    auto* pogas = new QHBoxLayout;
    btSutit = new QPushButton(QStringLiteral("Sūtīt"), this);
    btSutit->setObjectName(QStringLiteral("btSutit"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(btSutit);
    pogas->addStretch();
    pogas->addWidget(btClose);
    v->addLayout(pogas);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    v->addWidget(StatusBar1);

    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    // Both handlers reach the pure virtual sutamaisVeids(), so nothing in this constructor may
    // change the list or the free field once they are connected: the derived part does not exist
    // yet.
    connect(chkSaraksts, &QListWidget::itemChanged, this, [this] { atjaunotSutit(); });
    connect(m_brivais, &QLineEdit::textChanged, this, [this] { atjaunotSutit(); });
    reg::RegKey r;
    // Without a stored key m_atcereta stays -1 and m_sablonaFails stays empty, which a sender can
    // tell from a remembered choice.
    if (r.openKey(m_atslega, false)) {
        // a value of the wrong kind is passed over, the other still read
        try {
            if (r.valueExists(QStringLiteral("RekinaForma")))
                m_atcereta = r.readInteger(QStringLiteral("RekinaForma"));
        } catch (const reg::Error&) {
        }
        try {
            if (r.valueExists(QStringLiteral("SablonaFails")))
                m_sablonaFails = r.readString(QStringLiteral("SablonaFails"));
        } catch (const reg::Error&) {
        }
    }
    ui::enterMovesOn(m_brivais);
}

// Runs from a sender's destructor, where an escaping exception would end the program, so every
// standard exception stops here. If writing the form fails, the template file is not written
// either.
void TRekinuSutitajs::saglabatIestatijumus(int forma) const {
    try {
        reg::RegKey r;
        r.openKey(m_atslega, true);
        r.writeInteger(QStringLiteral("RekinaForma"), forma);
        r.writeString(QStringLiteral("SablonaFails"), m_sablonaFails);
    } catch (const std::exception&) {
        // a settings file that cannot be written keeps the older values
    }
}

void TRekinuSutitajs::pievienotAdresi(const QString& adrese) {
    // Giving the list to the constructor inserts the item and hands its ownership to the list. The
    // later tick raises itemChanged, which refreshes the send button.
    auto* it = new QListWidgetItem(adrese, chkSaraksts);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Checked);
}

void TRekinuSutitajs::pievienotBrivo() {
    QStringList saraksts;
    // Unticked entries are compared too, so typing an address the user has unticked neither adds
    // it again nor ticks it.
    for (int i = 0; i < chkSaraksts->count(); ++i)
        saraksts << chkSaraksts->item(i)->text();
    const QString brivais = m_brivais->text().trimmed();
    if (PievienotJaNav(saraksts, brivais)) pievienotAdresi(brivais);
}

QStringList TRekinuSutitajs::atzimetas() const {
    QStringList r;
    for (int i = 0; i < chkSaraksts->count(); ++i) {
        const QListWidgetItem* it = chkSaraksts->item(i);
        if (it->checkState() == Qt::Checked && !it->text().isEmpty()) r << it->text();
    }
    return r;
}

void TRekinuSutitajs::raditSutisanu(const QString& adrese) {
    StatusBar1->showMessage(
        TranslateLine(objectName(), QStringLiteral("Sutu1"), QStringLiteral("Sūtu uz %1"), {adrese}));
    // Draws at once instead of waiting for the event loop, so the address can be seen before a
    // send that blocks the window begins.
    repaint();
}

void TRekinuSutitajs::atjaunotSutit() {
    // The free address counts as soon as it is typed, before pievienotBrivo() has moved it into
    // the list.
    btSutit->setEnabled((!atzimetas().isEmpty() || !m_brivais->text().trimmed().isEmpty()) &&
                        VarAtzimetNosutitu(m_vide.lietotajs, sutamaisVeids()));
}

// Repeats the button's right check at the moment of sending, this time with the reason. Empty text
// means go on; otherwise the user has already seen the message and the caller need not show it
// again.
QString TRekinuSutitajs::atteikums() const {
    try {
        PrasitAtzimetNosutitu(m_vide.lietotajs, sutamaisVeids());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return e.message();
    }
    return {};
}
