/*
 * Shows the exchange settings for editing and runs the client check from the same window. Redigt
 * copies the settings into the fields, shows the window modally and copies the fields back. The
 * check fills m_partneri and the list side by side, each list row holding its index into
 * m_partneri, and saving picks the ticked rows through that index. Whatever changes the list must
 * end in atjaunotPogas, which sets the buttons by the ticks and the user's right.
 */
#include "exchange/dravex/DravexParametriForm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The one open window or null. RaditDravexParametri sets it, and the window's destruction clears
// it.
TDravexParametri* DravexParametri = nullptr;

namespace {

// A field with labojams false can be read and copied but not typed in; Redigt still carries its
// value both ways.
QLineEdit* lauks(QWidget* w, const char* vards, bool labojams) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QString::fromLatin1(vards));
    e->setReadOnly(!labojams);
    e->setMinimumWidth(260);
    return e;
}

// How long the service may take to write its answer; 5 seconds unless the installation sets more.
int atbildesSekundes() {
    reg::RegKey r;
    // The value is held between 1 and 300: 0 becomes 1 and 1000 becomes 300.
    if (r.openKey(reg::root() + QStringLiteral("\\Dravex"), false) && r.valueExists(QStringLiteral("AtbildesSekundes")))
        return qBound(1, r.readInteger(QStringLiteral("AtbildesSekundes")), 300);
    return 5;
}

} // namespace

TDravexParametri::TDravexParametri(QWidget* owner, std::function<SesijasVide()> vide)
    : ui::Form(owner, QStringLiteral("DravexParametri")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Dravex parametri"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    v->addLayout(f);
    edHost = lauks(this, "DRAVEX_HOST", true);
    edLietotajs = lauks(this, "DRAVEX_USERNAME", true);
    edParole = lauks(this, "DRAVEX_USERPASW", true);
    edParole->setEchoMode(QLineEdit::Password);
    edPasutDir = lauks(this, "DRAVEX_PASUTDIR", false);
    edFromDir = lauks(this, "DRAVEX_FROMDIR", false);
    edToDir = lauks(this, "DRAVEX_TODIR", false);
    edRequest = lauks(this, "DRAVEX_REQUEST", false);
    edEdisoftKods = lauks(this, "EDISOFT_KL_KODS", true);
    const auto rinda = [&](const char* vards, const char* teksts, QLineEdit* e) {
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        l->setObjectName(QString::fromLatin1(vards));
        l->setBuddy(e);
        f->addRow(l, e);
    };
    rinda("Label1", "Host :", edHost);
    rinda("Label2", "Lietotājs :", edLietotajs);
    rinda("Label3", "Parole :", edParole);
    rinda("Label4", "Pasūtījumu apmaiņas katalogs", edPasutDir);
    rinda("Label5", "Saņemšnas/atgriešana no pircēja", edFromDir);
    rinda("Label6", "Izrakstīšanas pavadzīmes", edToDir);
    rinda("Label7", "Pieprasījumu katalogs", edRequest);
    rinda("Label8", "Edisoft kl.kods:", edEdisoftKods);

    auto* grupa = new QGroupBox(QStringLiteral("Klientu pārbaude"), this);
    grupa->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(grupa);
    chkKlienti = new QListWidget(grupa);
    chkKlienti->setObjectName(QStringLiteral("chkKlienti"));
    chkKlienti->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    chkKlienti->setMinimumSize(520, 180);
    g->addWidget(chkKlienti);
    auto* pogas = new QHBoxLayout;
    // Each call appends to the row of buttons, so the order of the calls is the order on screen.
    // The stretch added before the last one pushes btClose to the right edge.
    const auto poga = [&](const char* vards, const char* teksts) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QString::fromLatin1(vards));
        pogas->addWidget(b);
        return b;
    };
    btKlientuParbaude = poga("btKlientuParbaude", "Klientu pārbaude");
    btSaveKlKasif = poga("btSaveKlKasif", "Sagl.klientu kodus");
    btReverss = poga("btReverss", "Reverss");
    pogas->addStretch();
    btClose = poga("btClose", "Aizvērt");
    g->addLayout(pogas);
    v->addWidget(grupa);

    connect(btKlientuParbaude, &QPushButton::clicked, this, [this] { btKlientuParbaudeClick(); });
    connect(btSaveKlKasif, &QPushButton::clicked, this, [this] { btSaveKlKasifClick(); });
    connect(btReverss, &QPushButton::clicked, this, [this] { btReverssClick(); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    // itemChanged also fires when code sets a tick, not only on a click, so filling the list has
    // to block it.
    connect(chkKlienti, &QListWidget::itemChanged, this, [this] { atjaunotPogas(); });
    // Comes after the last label and button has been made. The buttons are set once more at the
    // end, because the list is still empty and both list buttons must start grey.
    TranslateForm(this);
    UzstaditFontu(this);
    atjaunotPogas();
}

void TDravexParametri::Redigt(DravexIestatijumi& i) {
    // A folder name of blanks alone counts as empty. The default goes into the settings themselves
    // before the window opens, so it stays there even if the user changes nothing. noPircejaMape
    // gets no default and may remain empty.
    const auto noklusets = [](QString& v, const char* n) {
        if (v.trimmed().isEmpty()) v = QString::fromLatin1(n);
    };
    noklusets(i.pasutijumuMape, "Order");
    noklusets(i.pavadzimjuMape, "Invoice");
    noklusets(i.pieprasijumuMape, "Request");
    // One table serves both loading and storing, so a field added here is handled in both
    // directions. It holds pointers into i, which must outlive the modal window.
    const std::pair<QLineEdit*, QString*> lauki[] = {
        {edHost, &i.host},         {edLietotajs, &i.lietotajs},    {edParole, &i.parole},
        {edPasutDir, &i.pasutijumuMape}, {edFromDir, &i.noPircejaMape}, {edToDir, &i.pavadzimjuMape},
        {edRequest, &i.pieprasijumuMape}, {edEdisoftKods, &i.edisoftKods}};
    for (const auto& [e, v] : lauki)
        e->setText(*v);
    showModal();
    // Runs however the window was closed; there is no way out that drops the edits. The texts are
    // taken as typed, without trimming.
    for (const auto& [e, v] : lauki)
        *v = e->text();
}

void TDravexParametri::atjaunotPogas() {
    bool iezimets = false;
    // Stops at the first ticked row, as one is enough to allow saving.
    for (int i = 0; i < chkKlienti->count() && !iezimets; ++i)
        iezimets = chkKlienti->item(i)->checkState() == Qt::Checked;
    btReverss->setEnabled(chkKlienti->count() > 0);
    // the codes are the clients' own: grey for whom the clients' right refuses a change
    btSaveKlKasif->setEnabled(iezimets &&
                              VarRakstit(m_vide().lietotajs, RakstitajaVeids::Klienti, Darbiba::Labot));
}

void TDravexParametri::btKlientuParbaudeClick() {
    // The list and m_partneri are emptied together, since a row's index means nothing without its
    // partner. Clearing sends no itemChanged, so the buttons are set by hand, and they stay grey
    // if the check ends early below.
    chkKlienti->clear();
    m_partneri.clear();
    atjaunotPogas();
    const SesijasVide v = m_vide();
    if (!v.c) return;
    // the check works with the saved account, as every exchange does
    const DravexKonts k = DravexKontsNoIestatijumiem(*v.c);
    // Host and user name come from the saved settings, so a host just typed into the window does
    // not count here yet.
    if (k.ftpHosts.isEmpty() || k.lietotajs.isEmpty()) {
        ui::msg().show(TranslateLine(
            objectName(), QStringLiteral("btKlientuParbaudeClick1"),
            QStringLiteral("Nav aizpildīts Dravex lietotāja vārds vai parole (Sistēmas iestādīšanā) !!!")));
        return;
    }
    try {
        // Lives inside the try block, so it has ended before the catch shows its message. The wait
        // goes through ui::waitPainting, passed in as the pause between two looks for the answer.
        ui::Busy busy;
        const QStringList atbilde = DravexKlientuAtbilde(k, k.pieprasijumuMape, v.izvadesMape, atbildesSekundes(),
                                                         [](int ms) { ui::waitPainting(ms); });
        m_partneri = DravexPartneri(*v.c, atbilde);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    // Without the block, each tick set below would call atjaunotPogas, and with it the session and
    // the rights test, once for each row. The single call at the end replaces them.
    const QSignalBlocker b(chkKlienti);
    for (size_t i = 0; i < m_partneri.size(); ++i) {
        // Passing chkKlienti as the parent adds the item to the list and gives the list its
        // ownership.
        auto* it = new QListWidgetItem(DravexPartneraTeksts(m_partneri[i]), chkKlienti);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
        // the row's partner by its place, not by its text: a name may hold "|"
        it->setData(Qt::UserRole, int(i));
    }
    atjaunotPogas();
}

void TDravexParametri::btSaveKlKasifClick() {
    const SesijasVide v = m_vide();
    if (!v.c) return;
    std::vector<DravexPartneris> atzimeti;
    for (int i = 0; i < chkKlienti->count(); ++i) {
        const QListWidgetItem* it = chkKlienti->item(i);
        const int n = it->data(Qt::UserRole).toInt();
        // The index is tested against m_partneri before use, so a row that has no partner behind
        // it is passed over.
        if (it->checkState() == Qt::Checked && n >= 0 && size_t(n) < m_partneri.size())
            atzimeti.push_back(m_partneri[size_t(n)]);
    }
    try {
        // On failure the window stays open with its ticks, so the user can try again. It closes
        // only after the codes are stored.
        DravexSaglabatKodus(*v.c, v.lietotajs, atzimeti);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    close();
}

void TDravexParametri::btReverssClick() {
    for (int i = 0; i < chkKlienti->count(); ++i) {
        QListWidgetItem* it = chkKlienti->item(i);
        // Each change fires itemChanged and so updates the buttons as it goes. With three rows and
        // one ticked, the result is two ticked.
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    atjaunotPogas();
}

TDravexParametri* RaditDravexParametri(QWidget* owner, std::function<SesijasVide()> vide) {
    // While a window exists it is returned as it is, and the owner and vide of the later call are
    // ignored.
    if (!DravexParametri) {
        DravexParametri = new TDravexParametri(owner, std::move(vide));
        // Without this reset the pointer would outlive the window, and the next call would return
        // a deleted object.
        QObject::connect(DravexParametri, &QObject::destroyed, [] { DravexParametri = nullptr; });
    }
    return DravexParametri;
}
