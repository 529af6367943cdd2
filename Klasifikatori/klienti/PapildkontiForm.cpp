/*
 * Edits a client's further bank accounts, kept as "|bank:account|" entries in the PAPILDKONTI
 * column of the client row. Adding or deleting changes the column at once, putting the row into
 * edit state when needed, and then rebuilds the list from the column. Each list item carries the
 * index of its entry in the parsed column, so deleting depends on the parser giving the entries in
 * the same order again. Posting the row is left to the client card.
 */
#include "Klasifikatori/klienti/PapildkontiForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
TPapildkonti* Papildkonti = nullptr;
// Item data role for the entry's index in the result of NolasitPapildkontus.
constexpr int pkIndekssRole = Qt::UserRole;

// The form and key are plain ASCII names, while the text holds Latvian letters and has to be read
// as UTF-8.
QString pkTeksts(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}
} // namespace

// Reads one entry per pass: "|1:A1||2:B2|" gives bank 1 with A1, then bank 2 with B2. The opening
// bar is optional, so "1:A1|2:B2|" gives the same banks and accounts; whether it was there is kept
// in teksts.
QList<PapildKonts> NolasitPapildkontus(const QString& teksts) {
    QList<PapildKonts> v;
    QString t = teksts;
    while (!t.isEmpty() && t.contains(QLatin1Char('|'))) {
        const bool svitra = t.startsWith(QLatin1Char('|'));
        if (svitra) t = t.mid(1);
        const qsizetype kols = t.indexOf(QLatin1Char(':'));
        const qsizetype beigas = t.indexOf(QLatin1Char('|'));
        // An opening bar with no closing one, as in "|5", makes no entry and ends the reading.
        if (beigas < 0) break;
        PapildKonts k;
        k.teksts = (svitra ? QStringLiteral("|") : QString()) + t.left(beigas + 1);
        // The colon counts only when it stands before this entry's closing bar. In "X1||2:B2|" the
        // first colon belongs to the second entry, so the first has an empty bank and the account
        // X1. Further colons stay in the account: "1:A:B|" gives A:B.
        k.banka = kols >= 0 && kols < beigas ? t.left(kols) : QString();
        k.konts = kols >= 0 && kols < beigas ? t.mid(kols + 1, beigas - kols - 1) : t.left(beigas);
        t = t.mid(beigas + 1);
        v << k;
    }
    return v;
}

TPapildkonti::TPapildkonti(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("Papildkonti")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Papildus bankas un to konti"));
    auto* f = new QFormLayout(this);
    shKontiList = new QListWidget(this);
    shKontiList->setObjectName(QStringLiteral("shKontiList"));
    f->addRow(shKontiList);
    cmbN_BANKA = new QComboBox(this);
    cmbN_BANKA->setObjectName(QStringLiteral("cmbN_BANKA"));
    cmbN_BANKA->setMaxVisibleItems(15);
    f->addRow(QStringLiteral("Banka"), cmbN_BANKA);
    edKonts = new QLineEdit(this);
    edKonts->setObjectName(QStringLiteral("edKonts"));
    f->addRow(QStringLiteral("Konts"), edKonts);
    auto* h = new QHBoxLayout;
    btPievienotAdresi = new QPushButton(QStringLiteral("Pievienot"), this);
    btPievienotAdresi->setObjectName(QStringLiteral("btPievienotAdresi"));
    btDzestAdresi = new QPushButton(QStringLiteral("Dzēst"), this);
    btDzestAdresi->setObjectName(QStringLiteral("btDzestAdresi"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    h->addWidget(btPievienotAdresi);
    h->addWidget(btDzestAdresi);
    h->addWidget(btClose);
    f->addRow(h);
    connect(btPievienotAdresi, &QPushButton::clicked, this, [this] { btPievienotAdresiClick(); });
    connect(btDzestAdresi, &QPushButton::clicked, this, [this] { btDzestAdresiClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { accept(); });
    // the rows are columns of padded text
    shKontiList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    resize(560, 420);
    TranslateForm(this);
    UzstaditFontu(this);
}

void TPapildkonti::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // a user who may only look at the client sees the accounts but cannot change them
    for (QPushButton* b : {btPievienotAdresi, btDzestAdresi})
        b->setEnabled(VarMainitKlientaKarti(Sesija.LietotajaDati()));
    // Must come before the preselection below, because it clears and refills the bank combo.
    IeladetKontus();
    // Each showing starts on the bank with key 1, whatever was chosen before; if there is none,
    // nothing is selected and adding asks for a bank.
    cmbN_BANKA->setCurrentIndex(cmbN_BANKA->findData(1));
}

// Brings the window in line with the client row, on showing and after each change. It also empties
// the account field.
void TPapildkonti::IeladetKontus() {
    // The banks have a try block of their own: a failure there is reported and the accounts are
    // still listed.
    try {
        // The chosen bank is kept by key, since its position may differ after the refill.
        const int bija = cmbN_BANKA->currentData().toInt();
        cmbN_BANKA->clear();
        db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN, GNOS FROM N_BANKA ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            cmbN_BANKA->addItem(q.field(u"GNOS").asString(), q.field(u"ISN").asInt());
        cmbN_BANKA->setCurrentIndex(cmbN_BANKA->findData(bija));
    } catch (const std::exception& x) {
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(x.what()));
    }
    shKontiList->clear();
    edKonts->clear();
    if (!n_klientDati || !n_klientDati->EditN_KLIENT.active()) return;
    const QList<PapildKonts> konti =
        NolasitPapildkontus(n_klientDati->EditN_KLIENT.field(u"PAPILDKONTI").asString());
    for (int i = 0; i < konti.size(); ++i) {
        // A bank key that is not a number gives an empty name, but the line is still added, so the
        // user can see the entry and delete it.
        bool ok = false;
        const int banka = konti[i].banka.toInt(&ok);
        const QString nos =
            ok ? GetNotUseString(Sesija, QStringLiteral("N_BANKA"), banka, QStringLiteral("GNOS"))
               : QString();
        // Negative widths pad on the right: the name fills 30 columns and the account 15. Longer
        // texts are not cut.
        auto* it = new QListWidgetItem(QStringLiteral("%1 | %2").arg(nos, -30).arg(konti[i].konts, -15),
                                       shKontiList);
        it->setData(pkIndekssRole, i);
    }
}

// Each check returns before the row is touched, so a refused account leaves both the column and
// its edit state as they were.
void TPapildkonti::btPievienotAdresiClick() {
    if (!VarMainitKlientaKarti(Sesija.LietotajaDati())) return;
    if (cmbN_BANKA->currentIndex() < 0) {
        ui::msg().show(pkTeksts("Papildkonti", "btPievienotAdresiClick1", "Nav izvēlēta banka !!!"));
        cmbN_BANKA->setFocus();
        return;
    }
    const QString konts = edKonts->text();
    if (konts.isEmpty()) {
        ui::msg().show(pkTeksts("Papildkonti", "btPievienotAdresiClick2", "Nav ievadīts konts !!!"));
        edKonts->setFocus();
        return;
    }
    // "|" and ":" frame the entries: an account holding them would break the whole list
    if (konts.contains(QLatin1Char('|')) || konts.contains(QLatin1Char(':'))) {
        ui::msg().show(pkTeksts("Papildkonti", "btPievienotAdresiClick3",
                                "Kontā nedrīkst būt simboli \"|\" un \":\" !!!"));
        edKonts->setFocus();
        return;
    }
    if (!n_klientDati || !n_klientDati->EditN_KLIENT.active()) return;
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    // The card may only be showing the row; it has to be in edit state before a field is set.
    if (!ds.editing()) ds.edit();
    // The new entry brings both its bars, so it can follow any earlier text: "|1:A1|" with bank 2
    // and account B2 becomes "|1:A1||2:B2|".
    ds.field(u"PAPILDKONTI")
        .setValue(ds.field(u"PAPILDKONTI").asString() +
                  QStringLiteral("|%1:%2|").arg(cmbN_BANKA->currentData().toInt()).arg(konts));
    IeladetKontus();
}

// Deletes by entry index, not by text, so of two equal accounts only the chosen one goes.
void TPapildkonti::btDzestAdresiClick() {
    if (!VarMainitKlientaKarti(Sesija.LietotajaDati())) return;
    const QListWidgetItem* it = shKontiList->currentItem();
    if (!it || it->text().isEmpty() || !n_klientDati || !n_klientDati->EditN_KLIENT.active()) {
        ui::msg().show(pkTeksts("Parcenosana", "BtDeleteClick1", "Nav datu, ko dzēst !!!"));
        return;
    }
    // the entry of the chosen line goes, the others stay in their order and form
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    const int nr = it->data(pkIndekssRole).toInt();
    QList<PapildKonts> konti = NolasitPapildkontus(ds.field(u"PAPILDKONTI").asString());
    // The index dates from the last filling of the list; the column is parsed anew here and may
    // hold fewer entries by now.
    if (nr < 0 || nr >= konti.size()) return;
    konti.removeAt(nr);
    // Joins the raw texts instead of composing them from bank and account. Deleting the second
    // entry of "|1:A1|2:B2|3:C3|" leaves "|1:A1|3:C3|", with the missing opening bar still
    // missing.
    QString t;
    for (const PapildKonts& k : konti)
        t += k.teksts;
    if (!ds.editing()) ds.edit();
    ds.field(u"PAPILDKONTI").setValue(t);
    // Renumbers the items; the indexes after the deleted entry would otherwise be one too high.
    IeladetKontus();
}

TPapildkonti* GetPapildkonti(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(Papildkonti, owner, dati);
}
