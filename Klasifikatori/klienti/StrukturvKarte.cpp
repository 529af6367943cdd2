/*
 * Builds and runs the edit card of one N_KL_STRV row. The constructor lays out the controls once.
 * Atvert then loads a row and fills the lists at each opening, and SaglabatClick checks and stores
 * it. Plain fields and check boxes are bound straight to the dataset qN_KL_STRV, while drop-down
 * lists are registered in m_saraksti, filled by pildit and copied back only at save. The
 * municipality list is the exception, because a change there goes into the dataset at once and
 * reloads the parishes and towns that depend on it.
 */
#include "Klasifikatori/klienti/StrukturvKarte.h"
#include "Klasifikatori/klienti/AtlasePieKlientaForm.h"
#include "Klasifikatori/klienti/RindasRakstisana.h"
#include "Klasifikatori/klienti/StrukturvDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// The key is plain ASCII, but the text has Latvian letters, so it must go through fromUtf8 and not
// QLatin1String.
QString skTulkot(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("N_kl_strvEdit"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// Shared by the service manager, project manager and agent lists. The weekday lists use their own
// query, which leaves out agents whose BLOKETS is 'T'.
const QString skAgenti = QStringLiteral("SELECT ISN, GNOS FROM N_AGENTS ORDER BY GNOS");

} // namespace

TN_kl_strvEdit::TN_kl_strvEdit(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("N_kl_strvEdit")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Dati par struktūrvienību"));
    db::Connection& c = *Sesija.ZOVADE_DB;
    // every column of the unit is written back, those without a control unchanged
    QStringList kolonnas;
    {
        // TRIM is needed because Firebird pads the names in its system tables with blanks. ISN
        // stays out of the column list; Atvert passes it as the parameter that picks the row.
        db::Query q(c, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                      "RDB$RELATION_NAME='N_KL_STRV' AND RDB$FIELD_NAME<>'ISN' ORDER BY "
                                      "RDB$FIELD_POSITION"));
        for (q.open(); !q.eof(); q.next())
            kolonnas << q.field(0).asString();
    }
    SagatavotRindasDatus(qN_KL_STRV, c, QStringLiteral("N_KL_STRV"), kolonnas);

    auto* v = new QVBoxLayout(this);
    lapas = new QTabWidget(this);
    v->addWidget(lapas);
    // Adds a scrollable tab and returns its page and form layout. The layout has to be on the page
    // before setWidget, as a scroll area does not show a layout that is added later.
    auto lapa = [this](const QString& virsraksts) {
        auto* sa = new QScrollArea;
        sa->setWidgetResizable(true);
        auto* w = new QWidget;
        auto* f = new QFormLayout(w);
        sa->setWidget(w);
        lapas->addTab(sa, virsraksts);
        return std::pair{w, f};
    };
    // Binds a line edit to the column of the same name. The object name "ed" plus the column is
    // how other methods find the control, for example edGNOS and edWEB_ZONE_ID, so renaming a
    // column here breaks those lookups.
    auto edit = [this](QWidget* w, QFormLayout* f, const QString& kol, const QString& virs) {
        auto* e = new QLineEdit(w);
        e->setObjectName(QStringLiteral("ed") + kol);
        ui::FieldLink::bind(e, qN_KL_STRV, kol);
        f->addRow(virs, e);
        return e;
    };
    // Creates a list and registers it in m_saraksti without running its query, so the contents are
    // read again at each Atvert. The entries of a fixed list are added here once and carry their
    // position, from 0, as data. The flag teksts decides what is stored: the typed text when true,
    // the data of the chosen entry when false.
    auto saraksts = [this](QWidget* w, QFormLayout* f, const QString& kol, const QString& virs,
                           const QString& sql, bool teksts, const QStringList& fiksets = {}) {
        auto* cb = new QComboBox(w);
        cb->setObjectName(QStringLiteral("cb") + kol);
        cb->setEditable(teksts);
        for (int i = 0; i < fiksets.size(); ++i)
            cb->addItem(fiksets.at(i), i);
        // Registration is what makes SaglabatClick write the column back, as these boxes have no
        // FieldLink. A list left out of m_saraksti would show a value but lose the user's change.
        m_saraksti.push_back({cb, kol, sql, teksts});
        f->addRow(virs, cb);
    };

    auto [p1, f1] = lapa(QStringLiteral("Dati par struktūrvienību"));
    edit(p1, f1, QStringLiteral("GNOS"), QStringLiteral("Nosaukums"));
    edit(p1, f1, QStringLiteral("KODS"), QStringLiteral("Kods"));
    edit(p1, f1, QStringLiteral("ADRESE"), QStringLiteral("Adrese/šasijas Nr."));
    edit(p1, f1, QStringLiteral("NOZARE"), QStringLiteral("Nozare / Valsts Nr."));
    edit(p1, f1, QStringLiteral("AUTO_GADS"), QStringLiteral("Izlaiduma gads"));
    edit(p1, f1, QStringLiteral("AUTO_DZINEJS"), QStringLiteral("Dzinējs"));
    saraksts(p1, f1, QStringLiteral("ISSERVISS"), QStringLiteral("Servisa menedžeris"), skAgenti, false);
    saraksts(p1, f1, QStringLiteral("ISPROJVADITAJS"), QStringLiteral("Projekta vadītājs"), skAgenti, false);
    edit(p1, f1, QStringLiteral("DARBINIEKUSKAITS"), QStringLiteral("Darbinieku skaits "));
    saraksts(p1, f1, QStringLiteral("ISAGENTS"), QStringLiteral("Aģents"), skAgenti, false);
    edit(p1, f1, QStringLiteral("FTP_KLKODS"), QStringLiteral("FTP kl.kods:"));
    saraksts(p1, f1, QStringLiteral("ISTIKLS"), QStringLiteral("Veikalu tīkls"),
             QStringLiteral("SELECT ISN, GNOS FROM N_TIKLS ORDER BY GNOS"), false);
    saraksts(p1, f1, QStringLiteral("NOVADS"), QStringLiteral("Novads"),
             QStringLiteral("SELECT DISTINCT NOVADS FROM N_KL_STRV WHERE NOVADS<>'' ORDER BY 1"), true);
    // Parish and town have no query here because theirs depends on the municipality;
    // IeladetPagastusUnPilsetas fills them. They are still registered so that their text is saved.
    saraksts(p1, f1, QStringLiteral("PAGASTS"), QStringLiteral("Pagasts"), QString(), true);
    saraksts(p1, f1, QStringLiteral("PILSETA"), QStringLiteral("Pilsēta"), QString(), true);
    edit(p1, f1, QStringLiteral("PASTINDEKS"), QStringLiteral("Pasta ind:"));
    // Choosing another client here hands the unit over to it. SaglabatClick notices the change and
    // reports it in KlientsMainits.
    saraksts(p1, f1, QStringLiteral("ISKLIENT"), QStringLiteral("Pievienot klientam :"),
             QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT ORDER BY GNOS"), false);
    // The NULL test is needed beside the comparison: in SQL NULL<>'T' is not true, so departments
    // with no flag would drop out of the list.
    saraksts(
        p1, f1, QStringLiteral("ISNODALA_WWW"), QStringLiteral("Nodaļa WWW pasūt."),
        QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D<>'T' ORDER BY GNOS"),
        false);
    edit(p1, f1, QStringLiteral("LIGNR"), QStringLiteral("Līguma Nr"));
    edit(p1, f1, QStringLiteral("E_ADRESE"), QStringLiteral("Latvija LV E-adrese"));
    for (int i = 1; i <= 3; ++i) {
        edit(p1, f1, QStringLiteral("APGROZDAT%1").arg(i),
             QStringLiteral("Finansu rezultāti: apgroz. datums"));
        edit(p1, f1, QStringLiteral("APGROZIJUMS%1").arg(i), QStringLiteral("Apgrozījums"));
        edit(p1, f1, QStringLiteral("PELNADAT%1").arg(i), QStringLiteral("Peļņas datums"));
        edit(p1, f1, QStringLiteral("PELNA%1").arg(i), QStringLiteral("Peļņa"));
    }
    edit(p1, f1, QStringLiteral("CAV_NR"), QStringLiteral("CAV Nr"));
    edit(p1, f1, QStringLiteral("CAV_NO"), QStringLiteral("no"));
    edit(p1, f1, QStringLiteral("CAV_LIDZ"), QStringLiteral("līdz"));
    edit(p1, f1, QStringLiteral("FSC_NR"), QStringLiteral("FSC Nr"));
    const char* const dienas[] = {"Pirmdiena",  "Otrdiena",  "Trešdiena", "Ceturtdiena",
                                  "Piektdiena", "Sestdiena", "Svētdiena"};
    // The columns count from 1 and the array from 0, so ORDER_1 is Pirmdiena and ORDER_7 is
    // Svētdiena. Each day gets a bound check box and, below it, an agent list that has no caption
    // of its own.
    for (int i = 1; i <= 7; ++i) {
        auto* ch = new QCheckBox(QString::fromUtf8(dienas[i - 1]), p1);
        ch->setObjectName(QStringLiteral("chkORDER_%1").arg(i));
        ui::FieldLink::bind(ch, qN_KL_STRV, QStringLiteral("ORDER_%1").arg(i));
        f1->addRow(ch);
        saraksts(p1, f1, QStringLiteral("ORDER_ISAGENTS_%1").arg(i), QString(),
                 QStringLiteral(
                     "SELECT ISN, GNOS FROM N_AGENTS WHERE BLOKETS IS NULL OR BLOKETS<>'T' ORDER BY GNOS"),
                 false);
    }
    edit(p1, f1, QStringLiteral("WEB_FIRSTNAME"), QStringLiteral("Vārds :"));
    edit(p1, f1, QStringLiteral("WEB_LASTNAME"), QStringLiteral("Uzvārds :"));
    edit(p1, f1, QStringLiteral("WEB_ZONE_ID"), QStringLiteral("Zonas ID"));
    auto* mainit = new QPushButton(QStringLiteral("Mainīt pasūt. nodaļu"), p1);
    mainit->setObjectName(QStringLiteral("btMainitPasutNodalu"));
    f1->addRow(mainit);
    auto* telema = new QCheckBox(QStringLiteral("Nesūtīt uz Telema"), p1);
    telema->setObjectName(QStringLiteral("chkNESUTIT_TELEMAA"));
    ui::FieldLink::bind(telema, qN_KL_STRV, QStringLiteral("NESUTIT_TELEMAA"));
    f1->addRow(telema);

    auto [p2, f2] = lapa(QStringLiteral("Atbildīgās personas"));
    for (int i = 1; i <= 5; ++i) {
        edit(p2, f2, QStringLiteral("ATBILDPERSONA%1").arg(i), QStringLiteral("Vārds, Uzv."));
        edit(p2, f2, QStringLiteral("TELEFONS%1").arg(i), QStringLiteral("Telefons"));
        edit(p2, f2, QStringLiteral("FAX%1").arg(i), QStringLiteral("Fax"));
        edit(p2, f2, QStringLiteral("IENEM_AMATS%1").arg(i), QStringLiteral("Amats"));
        auto* pz = new QPlainTextEdit(p2);
        pz->setObjectName(QStringLiteral("mmPIEZIMES%1").arg(i));
        ui::FieldLink::bind(pz, qN_KL_STRV, QStringLiteral("PIEZIMES%1").arg(i));
        f2->addRow(QStringLiteral("Piezīmes"), pz);
        edit(p2, f2, QStringLiteral("DZIMS_DIENA%1").arg(i), QStringLiteral("Dzimš. diena"));
        edit(p2, f2, QStringLiteral("E_MAIL%1").arg(i), QStringLiteral("e-mail"));
        // Fixed entries combined with teksts=true: the column takes the words themselves, such as
        // "Daļēja", and other text can be typed in.
        saraksts(p2, f2, QStringLiteral("LEMTSPEJA%1").arg(i), QStringLiteral("Lemtspēja"), QString(), true,
                 {"Ir", "Nav", "Daļēja"});
        // One hobby list for all five persons: the columns HOBIJS1 to HOBIJS5 are joined with
        // UNION, which also drops duplicates. The first part goes in without the keyword, the
        // other four with it.
        QString hobiji;
        for (int h = 1; h <= 5; ++h)
            hobiji += (h > 1 ? QStringLiteral(" UNION SELECT HOBIJS%1 FROM N_KL_STRV").arg(h)
                             : QStringLiteral("SELECT HOBIJS1 FROM N_KL_STRV"));
        saraksts(p2, f2, QStringLiteral("HOBIJS%1").arg(i), QStringLiteral("Hobijs"), hobiji, true);
        // With teksts=false the column stores the position, 0 for "V" and 1 for "S", so the order
        // of these entries must not change.
        saraksts(p2, f2, QStringLiteral("DZIMUMS%1").arg(i), QStringLiteral("Dzimums"), QString(), false,
                 {"V", "S"});
        auto* g = new QPushButton(QStringLiteral("Izvēlētās preču grupas"), p2);
        g->setObjectName(QStringLiteral("btGrupa%1").arg(i));
        // The five buttons share one picker window, held in m_grupas, so the person number and the
        // dataset are set again before each showing. The number i is captured by value; a
        // reference would be dead by the time of the click.
        connect(g, &QPushButton::clicked, this, [this, i] {
            TPrecuGrupuAtlasePieStrukturv* d = ui::getOrCreate(m_grupas, this);
            d->GrupasNr = i;
            d->Strukturvieniba = &qN_KL_STRV;
            d->showModal(this);
        });
        f2->addRow(g);
    }

    const auto [sv, av] = KartesPogas(this, v, QStringLiteral("&Saglabāt"), "btSaglabat",
                                      QStringLiteral("Ai&zvērt"), "btAizvert");
    connect(sv, &QPushButton::clicked, this, [this] { SaglabatClick(); });
    connect(av, &QPushButton::clicked, this, [this] { reject(); });
    connect(mainit, &QPushButton::clicked, this, [this] { btMainitPasutNodaluClick(); });
    // Ignores changes while the row is not being edited and texts equal to the stored one. For a
    // new municipality the field must be set before the reload, because IeladetPagastusUnPilsetas
    // reads it from the dataset and not from the box.
    connect(findChild<QComboBox*>(QStringLiteral("cbNOVADS")), &QComboBox::currentTextChanged, this,
            [this](const QString& t) {
                if (!qN_KL_STRV.editing() || t == qN_KL_STRV.field(u"NOVADS").asString()) return;
                qN_KL_STRV.field(u"NOVADS").setValue(t);
                IeladetPagastusUnPilsetas();
            });
    TranslateForm(this);
}

// Refills one list from its query and selects the value of the current row, so the dataset has to
// be open. A list without a query keeps the entries it has and only gets its selection set.
void TN_kl_strvEdit::pildit(Saraksts& s) {
    db::DataSet& ds = qN_KL_STRV;
    if (!s.sql.isEmpty()) {
        s.kaste->clear();
        // The blank first entry carries key 0, which SaglabatClick reads as "nothing chosen".
        if (!s.teksts) s.kaste->addItem(QString(), 0);
        db::Query q(*Sesija.ZOVADE_DB, s.sql);
        for (q.open(); !q.eof(); q.next()) {
            if (s.teksts) {
                if (!q.field(0).asString().isEmpty()) s.kaste->addItem(q.field(0).asString());
            } else {
                s.kaste->addItem(q.field(1).asString(), q.field(0).asInt());
            }
        }
    }
    // A text list shows the stored text even when no entry matches it. In a key list findData
    // gives -1 for an unknown key, and qMax turns that into row 0.
    if (s.teksts)
        s.kaste->setEditText(ds.field(s.kolonna).asString());
    else
        s.kaste->setCurrentIndex(qMax(s.kaste->findData(ds.field(s.kolonna).asInt()), 0));
}

void TN_kl_strvEdit::Atvert() {
    db::DataSet& ds = qN_KL_STRV;
    // The card is reused for one unit after another, so the previous row is closed before the new
    // key is set and the query opened again.
    ds.close();
    ds.setParam(QStringLiteral("ISN"), StrukturvISN);
    ds.open();
    // A key without a row starts a new one. Either way the dataset ends up in a state that accepts
    // changes, which the municipality handler and the save rely on.
    if (ds.isEmpty())
        ds.append();
    else
        ds.edit();
    KlientsMainits = false;
    // Kept for SaglabatClick, which compares it with the client at the time of saving.
    m_sakumaKlients = ds.field(u"ISKLIENT").asInt64();
    // Parish and town are left for the call after the loop, since their contents depend on the
    // municipality of the loaded row.
    for (Saraksts& s : m_saraksti)
        if (s.kolonna != QLatin1String("PAGASTS") && s.kolonna != QLatin1String("PILSETA")) pildit(s);
    IeladetPagastusUnPilsetas();
    lapas->setCurrentIndex(0);
    findChild<QPushButton*>(QStringLiteral("btSaglabat"))
        ->setEnabled(IrTiesibas(Sesija, QStringLiteral("72"), 1));
    auto* gnos = findChild<QLineEdit*>(QStringLiteral("edGNOS"));
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {gnos});
    gnos->setFocus();
}

// Refills the parish and town lists with the values other units already use, limited to the row's
// municipality when it has one. Runs at each opening and again whenever the municipality changes.
void TN_kl_strvEdit::IeladetPagastusUnPilsetas() {
    db::DataSet& ds = qN_KL_STRV;
    const QString novads = ds.field(u"NOVADS").asString();
    for (const char* kol : {"PAGASTS", "PILSETA"}) {
        const QString k = QLatin1String(kol);
        auto* cb = findChild<QComboBox*>(QStringLiteral("cb") + k);
        cb->clear();
        // The column name cannot be an SQL parameter, so it is put into the text; it comes only
        // from the two literals above. The municipality is user data and goes in as :N. For
        // PAGASTS with a municipality the condition reads PAGASTS<>'' AND NOVADS=:N, without one
        // just PAGASTS<>''.
        db::Query q(*Sesija.ZOVADE_DB,
                    QStringLiteral("SELECT DISTINCT %1 FROM N_KL_STRV WHERE %1<>''%2 ORDER BY 1")
                        .arg(k, novads.isEmpty() ? QString() : QStringLiteral(" AND NOVADS=:N")));
        // The parameter exists only when the condition was added above, so both places must test
        // the same thing.
        if (!novads.isEmpty()) q.setParam(u"N", novads);
        for (q.open(); !q.eof(); q.next())
            cb->addItem(q.field(0).asString());
        // an empty place takes the first one known in its municipality
        if (ds.field(k).asString().isEmpty() && cb->count() > 0 && ds.editing())
            ds.field(k).setValue(cb->itemText(0));
        cb->setEditText(ds.field(k).asString());
    }
}

// Copies the lists into the dataset, checks the name and the code, then stamps and stores the row.
// Each refusal or error returns before accept, so the window stays open with what was entered.
void TN_kl_strvEdit::SaglabatClick() {
    db::DataSet& ds = qN_KL_STRV;
    for (const Saraksts& s : m_saraksti) {
        if (s.teksts) {
            ds.field(s.kolonna).setValue(s.kaste->currentText());
        } else {
            const int k = s.kaste->currentData().toInt();
            // In a fixed list position 0 is a real choice and is stored as 0. In a key list 0
            // means the blank entry and becomes NULL: a unit with agent 15 whose list is set to
            // blank gets NULL, while a column that was already NULL is not touched.
            const bool fiksets = s.sql.isEmpty();
            if (fiksets || k > 0 || !ds.field(s.kolonna).isNull())
                ds.field(s.kolonna).setValue(fiksets || k > 0 ? db::Value(k) : db::Value());
        }
    }
    const QString nosaukums = findChild<QLineEdit*>(QStringLiteral("edGNOS"))->text();
    if (nosaukums.isEmpty()) {
        ui::msg().show(skTulkot("SaglabatN_PRGRUPClick1", "Nav ievadīts struktūrvienības nosaukums !!!"));
        return;
    }
    QString saraksts;
    // A true result stops the save, and the text the call has put in saraksts is added to the
    // message to show where the code is in use.
    if (KlientuStrukturvSaraksts(*Sesija.ZOVADE_DB, 0, int(ds.field(u"ISN").asInt64()),
                                 ds.field(u"KODS").asString(), saraksts)) {
        ui::msg().show(
            skTulkot("SaglabatN_PRGRUPClick2",
                     "Klienta kods nedrīkst atkārtoties (klienta kodā vai klientu struktūrvienību kodā) "
                     "!!!\n") +
            saraksts);
        return;
    }
    ZimogotRindu(ds, Sesija.LietotajaVards);
    try {
        // The returned key is kept, so after storing a new row StrukturvISN names that row.
        StrukturvISN = SaglabatRinduArZurnalu(Sesija, ds, QStringLiteral("N_KL_STRV"), nosaukums);
    } catch (const std::exception& e) {
        ui::msg().show(QString::fromUtf8(e.what()), QString(), ui::Icon::Error);
        return;
    }
    // For example, a unit opened under client 12 and saved under 40 sets this to true, and the
    // client's window then reloads its tree instead of updating one node.
    KlientsMainits = ds.field(u"ISKLIENT").asInt64() != m_sakumaKlients;
    if (Mezgls) Mezgls->setText(0, nosaukums);
    accept();
}

// Takes the department and zone from the controls, not from the stored row, so both may be values
// not saved yet. The change to the zone's units is committed on its own: closing the card without
// saving does not undo it.
void TN_kl_strvEdit::btMainitPasutNodaluClick() {
    // other clients' units change at once, so the same right as the save is needed
    if (!IrTiesibas(Sesija, QStringLiteral("72"), 1)) return;
    auto* nod = findChild<QComboBox*>(QStringLiteral("cbISNODALA_WWW"));
    auto* zona = findChild<QLineEdit*>(QStringLiteral("edWEB_ZONE_ID"));
    const int nodala = nod->currentData().toInt();
    // The blank entry has key 0, so this catches a list with nothing chosen.
    if (nodala <= 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick3"),
                                     QStringLiteral("Nav ievadīta nodaļa/noliktava !!!")));
        nod->setFocus();
        return;
    }
    const int z = zona->text().trimmed().toInt();
    if (zona->text().trimmed().isEmpty()) {
        ui::msg().show(skTulkot("btMainitPasutNodaluClick1", "Nav ievadīta zona !!!"));
        zona->setFocus();
        return;
    }
    try {
        MainitZonasPasutNodalu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), z, nodala);
    } catch (const std::exception& e) {
        ui::msg().show(QString::fromUtf8(e.what()), QString(), ui::Icon::Error);
    }
}
