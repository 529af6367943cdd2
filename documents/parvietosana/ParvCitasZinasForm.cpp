/*
 * Builds the dialog for a transfer's additional data and carries the values between its widgets
 * and ParvCitasZinas. The constructor creates the widgets, Ielikt fills them and decides what may
 * be edited, and Nolasit with Nelegaliz hand the result back. The form itself saves nothing to the
 * transfer. Choosing a commission replaces the commission text with its members, taken from the
 * text that Ielikt loaded.
 */
#include "documents/parvietosana/ParvCitasZinasForm.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Sql.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

To_parpavCitasZinas::To_parpavCitasZinas(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("o_parpavCitasZinas")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Citas ziņas par pārvietošanas pavadzīmi"));
    auto* g = new QGridLayout(this);
    const auto rutina = [&](const char* vards, const char* teksts, int rinda, int kol) {
        auto* b = new QCheckBox(QString::fromUtf8(teksts), this);
        b->setObjectName(QLatin1String(vards));
        g->addWidget(b, rinda, kol);
        return b;
    };
    // The field is created as a child of the form; adding it to the layout of a group box later
    // moves it under that box.
    const auto lauks = [this](const char* vards, bool tikaiLasit = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(vards));
        e->setReadOnly(tikaiLasit);
        return e;
    };
    QUIVO_EXPORT = rutina("QUIVO_EXPORT", "Pavadzīme noeksportēta uz QUIVO", 0, 0);
    NELEGALIZ = rutina("NELEGALIZ", "Pavadzīme neapstiprināta", 1, 0);
    ALK_PZ = rutina("ALK_PZ", "Akcizētā pavadzīme", 2, 0);
    PZ_BLOK = rutina("PZ_BLOK", "Pavadzīme bloķēta", 3, 0);
    chkIzrVisaPZ = rutina("chkIzrVisaPZ", "Izrakstīta visa pavadzīme", 4, 0);

    auto* d365 = new QGroupBox(QStringLiteral("D365"), this);
    auto* dl = new QGridLayout(d365);
    D365_READY = new QCheckBox(QStringLiteral("Gatavs nosūtīšanai"), d365);
    D365_READY->setObjectName(QStringLiteral("D365_READY"));
    dl->addWidget(D365_READY, 0, 0, 1, 2);
    // The sent marks are read only from the start, and Ielikt does not open them even when editing
    // is allowed.
    D365_SENT = lauks("D365_SENT", true);
    D365_ID = lauks("D365_ID", true);
    dl->addWidget(new QLabel(QStringLiteral("Nosūtīts"), d365), 1, 0);
    dl->addWidget(D365_SENT, 1, 1);
    dl->addWidget(new QLabel(QStringLiteral("D365 ID"), d365), 2, 0);
    dl->addWidget(D365_ID, 2, 1);
    g->addWidget(d365, 0, 1, 3, 1);
    auto* via = new QGroupBox(QStringLiteral("VIA3L"), this);
    auto* vl = new QGridLayout(via);
    VIA3L_READY = new QCheckBox(QStringLiteral("Gatavs nosūtīšanai"), via);
    VIA3L_READY->setObjectName(QStringLiteral("VIA3L_READY"));
    vl->addWidget(VIA3L_READY, 0, 0, 1, 2);
    VIA3L_SENT = lauks("VIA3L_SENT", true);
    vl->addWidget(new QLabel(QStringLiteral("Nosūtīts"), via), 1, 0);
    vl->addWidget(VIA3L_SENT, 1, 1);
    g->addWidget(via, 3, 1, 2, 1);

    // The order of the choices is part of the stored data: index 0, 1 or 2 is kept as
    // RekvizitiFrom 1, 2 or 3. A new choice therefore belongs at the end, and the bound in Ielikt
    // has to grow with it.
    rdBankRekv =
        new ui::RadioGroup(this, QStringLiteral("rdBankRekv"), QStringLiteral("Rekvizīti P/Z galvā :"),
                           {QStringLiteral("Sistēmā iestādītie"), QStringLiteral("Pie nodaļas iestādītie"),
                            QStringLiteral("Nodaļas + firmas nosaukums")});
    g->addWidget(rdBankRekv, 5, 0);
    auto* pasut = new QGridLayout;
    pasut->addWidget(new QLabel(QStringLiteral("Pasūtījuma Nr."), this), 0, 0);
    PASUT_NR = lauks("PASUT_NR");
    pasut->addWidget(PASUT_NR, 0, 1);
    pasut->addWidget(new QLabel(QStringLiteral("Komentārs"), this), 1, 0);
    KOMENTARS = lauks("KOMENTARS");
    pasut->addWidget(KOMENTARS, 1, 1);
    g->addLayout(pasut, 5, 1);

    auto* konti = new QGroupBox(QStringLiteral("Pavadzīmes kontēšana"), this);
    konti->setObjectName(QStringLiteral("Konti"));
    auto* kl = new QGridLayout(konti);
    kl->addWidget(new QLabel(QStringLiteral("Debets"), konti), 0, 1);
    kl->addWidget(new QLabel(QStringLiteral("Kredīts"), konti), 0, 2);
    // Each row holds the addresses of two member pointers, so the loop below can create the fields
    // and assign them to the members. A row missing here would leave its members unset, and Ielikt
    // and Nolasit use all eight.
    const struct {
        const char* teksts;
        const char *deb, *kred;
        QLineEdit **d, **k;
    } rindas[] = {
        {"Summa pārdošanas cenās", "PREC_DEB", "PREC_KRED", &PREC_DEB, &PREC_KRED},
        {"PVN pārdošanas cenās", "PRPVN_DEB", "PRPVN_KRED", &PRPVN_DEB, &PRPVN_KRED},
        {"Summa iepirkuma cenās", "IEP_D", "IEP_K", &IEP_D, &IEP_K},
        {"PVN iepirkuma cenās", "IEPPVN_D", "IEPPVN_K", &IEPPVN_D, &IEPPVN_K},
    };
    // Row 0 already holds the debit and credit headings.
    int r = 1;
    for (const auto& x : rindas) {
        kl->addWidget(new QLabel(QString::fromUtf8(x.teksts), konti), r, 0);
        *x.d = lauks(x.deb);
        *x.k = lauks(x.kred);
        kl->addWidget(*x.d, r, 1);
        kl->addWidget(*x.k, r, 2);
        ++r;
    }
    g->addWidget(konti, 6, 0, 1, 2);

    auto* kom = new QGridLayout;
    kom->addWidget(new QLabel(QStringLiteral("Norakst. komisija"), this), 0, 0);
    cmbNorakstKomis = new QComboBox(this);
    cmbNorakstKomis->setObjectName(QStringLiteral("cmbNorakstKomis"));
    kom->addWidget(cmbNorakstKomis, 0, 1);
    NORAKST_KOMIS = new QPlainTextEdit(this);
    NORAKST_KOMIS->setObjectName(QStringLiteral("NORAKST_KOMIS"));
    NORAKST_KOMIS->setMaximumHeight(90);
    kom->addWidget(NORAKST_KOMIS, 1, 0, 1, 2);
    g->addLayout(kom, 7, 0, 1, 2);
    auto* btCloce = new QPushButton(QStringLiteral("Aizvērt"), this);
    btCloce->setObjectName(QStringLiteral("btCloce"));
    g->addWidget(btCloce, 8, 1, Qt::AlignRight);
    connect(btCloce, &QPushButton::clicked, this, [this] { accept(); });
    // textActivated comes only from a choice made by the user. Filling the list in Ielikt does not
    // raise it, so the stored commission text is not overwritten on loading. The m_labo test keeps
    // the text unchanged in view mode.
    connect(cmbNorakstKomis, &QComboBox::textActivated, this, [this](const QString& n) {
        if (m_labo) AizpilditKomisiju(n);
    });
    // every text field takes no more than its column of the waybill holds, saying so where it is typed
    if (Sesija.ZOVADE_DB) ui::limitToTable(*Sesija.ZOVADE_DB, this, QStringLiteral("O_PARPAV"));
    // Translation and font also come last, when the labels and boxes they work on exist.
    TranslateForm(this);
    UzstaditFontu(this);
}

// Shows the values and sets the editing rights. labo opens the ordinary fields; the approval box
// also needs apstiprinat and the lock box also needs atbloket. With labo false, those two flags
// change nothing. Call it before Nolasit, which reads back whatever the widgets hold.
void To_parpavCitasZinas::Ielikt(const ParvCitasZinas& z, const QString& nelegaliz, bool labo, bool atbloket,
                                 bool apstiprinat) {
    m_labo = labo;
    QUIVO_EXPORT->setChecked(z.QuivoExport);
    NELEGALIZ->setChecked(nelegaliz == QLatin1String("T"));
    ALK_PZ->setChecked(z.AlkPz);
    PZ_BLOK->setChecked(z.PzBlok);
    chkIzrVisaPZ->setChecked(z.IzrakstitaVisa);
    D365_READY->setChecked(z.D365Gatavs);
    VIA3L_READY->setChecked(z.Via3lGatavs);
    // Turns the stored 1 to 3 into an index from 0 to 2 and forces other values into that range: 0
    // selects the first choice and 5 the last.
    rdBankRekv->setItemIndex(qBound(0, z.RekvizitiFrom - 1, 2));
    PASUT_NR->setText(z.PasutNr);
    KOMENTARS->setText(z.Komentars);
    NORAKST_KOMIS->setPlainText(z.NorakstKomis);
    const std::pair<QLineEdit*, const QString*> konti[] = {
        {PREC_DEB, &z.PrecDeb},     {PREC_KRED, &z.PrecKred}, {PRPVN_DEB, &z.PrpvnDeb},
        {PRPVN_KRED, &z.PrpvnKred}, {IEP_D, &z.IepD},         {IEP_K, &z.IepK},
        {IEPPVN_D, &z.IeppvnD},     {IEPPVN_K, &z.IeppvnK}};
    // Text fields become read only instead of disabled, so their content can still be selected and
    // copied. Check boxes and lists have no such state and are disabled below.
    for (const auto& [e, v] : konti) {
        e->setText(*v);
        e->setReadOnly(!labo);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{QUIVO_EXPORT, ALK_PZ, chkIzrVisaPZ, D365_READY,
                                                      VIA3L_READY, rdBankRekv, cmbNorakstKomis})
        w->setEnabled(labo);
    for (QLineEdit* e : {PASUT_NR, KOMENTARS})
        e->setReadOnly(!labo);
    NORAKST_KOMIS->setReadOnly(!labo);
    NELEGALIZ->setEnabled(labo && apstiprinat);
    PZ_BLOK->setEnabled(labo && atbloket);
    // The commissions are read again at each filling and kept for AizpilditKomisiju, so the names
    // in the list and the members come from the same text. Without a settings row the list is
    // empty.
    m_komisijas =
        db::scalar<QString>(GalvenaisSavienojums(Sesija),
                            QStringLiteral("SELECT FIRST 1 ISINORAKTSASTAVS FROM N_ISI"), {}, QString());
    cmbNorakstKomis->clear();
    cmbNorakstKomis->addItems(ParvKomisijas(m_komisijas));
    // addItems selects the first entry of an empty list; clearing the selection avoids showing a
    // commission that nobody chose.
    cmbNorakstKomis->setCurrentIndex(-1);
}

// Reads the widgets whether or not they are enabled, so fields the user could not edit return the
// values that Ielikt put there. The approval state is not included and comes from Nelegaliz.
ParvCitasZinas To_parpavCitasZinas::Nolasit() const {
    ParvCitasZinas z;
    z.QuivoExport = QUIVO_EXPORT->isChecked();
    z.AlkPz = ALK_PZ->isChecked();
    z.PzBlok = PZ_BLOK->isChecked();
    z.IzrakstitaVisa = chkIzrVisaPZ->isChecked();
    z.D365Gatavs = D365_READY->isChecked();
    z.Via3lGatavs = VIA3L_READY->isChecked();
    // The reverse of the shift in Ielikt: index 2 gives 3. No selection is -1 and becomes 1, so
    // the result is at least 1.
    z.RekvizitiFrom = qMax(0, rdBankRekv->itemIndex()) + 1;
    z.PasutNr = PASUT_NR->text();
    z.Komentars = KOMENTARS->text();
    z.NorakstKomis = NORAKST_KOMIS->toPlainText();
    z.PrecDeb = PREC_DEB->text();
    z.PrecKred = PREC_KRED->text();
    z.PrpvnDeb = PRPVN_DEB->text();
    z.PrpvnKred = PRPVN_KRED->text();
    z.IepD = IEP_D->text();
    z.IepK = IEP_K->text();
    z.IeppvnD = IEPPVN_D->text();
    z.IeppvnK = IEPPVN_K->text();
    return z;
}

// Returns the same T or F form that Ielikt accepts; a value other than T that was loaded comes
// back as F.
QString To_parpavCitasZinas::Nelegaliz() const {
    return NELEGALIZ->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
}

// Replaces the whole text, hand-typed changes included, with one member per line. A commission
// without members leaves the field empty.
void To_parpavCitasZinas::AizpilditKomisiju(const QString& nosaukums) {
    NORAKST_KOMIS->setPlainText(ParvKomisijasLocekli(m_komisijas, nosaukums).join(u'\n'));
}
