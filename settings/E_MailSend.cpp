/*
 * Prepares a mailing to clients by opening mailto links, without sending mail itself. The window
 * holds subject and text, and the recipients come either from the conditions picked in the shared
 * selection dialog or from the clients subscribed to news. EpastaSaites turns both into links,
 * splitting a long recipient list over several, and Sutit opens them one after another. The text
 * can also be loaded from and saved to a file.
 */
#include "settings/E_MailSend.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Error.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/proc/Proc.h"
#include "platform/ui/FileDialogs.h"
#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
TE_MailSend* epastaLogs = nullptr;

// The encoded result is plain ASCII, so Latin-1 converts it without loss. Characters in atstat are
// left as they are.
QString epastaKodet(const QString& t, const QByteArray& atstat = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(t, atstat));
}
} // namespace

QStringList EpastaSaites(db::Connection& c, bool jaunumi, const db::Condition& klienti,
                         const db::Condition& grupas, const QString& tema, const QString& teksts) {
    QString sql;
    db::Condition nos;
    // For the news mailing the picked conditions are ignored: nos stays empty, so there is nothing
    // to bind later.
    if (jaunumi) {
        sql = QStringLiteral("SELECT N_KLIENT.GNOS, N_KLIENT.SUBSCRIBE_MAIL FROM N_KLIENT "
                             "WHERE N_KLIENT.SUBSCRIBE_FLAG = 'T' ORDER BY N_KLIENT.GNOS");
    } else {
        nos.add(klienti);
        nos.add(grupas);
        db::ColumnList kolonnas = db::ColumnList::ofTables(c, {QStringLiteral("N_KLIENT")});
        // The group column is registered by hand, beside those of N_KLIENT, so that the conditions
        // can refer to it.
        kolonnas.add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
        const QString kur = nos.sql(kolonnas);
        // This is an inner join, so a client without a row in N_KL_STRV is left out. With no
        // condition picked, nothing follows the join test and all the others are taken.
        sql = QStringLiteral("SELECT N_KLIENT.GNOS, N_KL_STRV.E_MAIL1, N_KL_STRV.E_MAIL2, N_KL_STRV.E_MAIL3, "
                             "N_KL_STRV.E_MAIL4, N_KL_STRV.E_MAIL5 FROM N_KLIENT, N_KL_STRV "
                             "WHERE N_KLIENT.ISN = N_KL_STRV.ISKLIENT%1 ORDER BY N_KLIENT.GNOS")
                  .arg(kur.isEmpty() ? QString() : QStringLiteral(" AND ") + kur);
    }
    db::Query q(c, sql);
    // The condition's values are bound to the finished query and must be in place before it is
    // opened.
    nos.bind(q);
    q.open();

    // The tail shared by all links. Encoding keeps an "&" or a line break in the text from ending
    // the parameter: subject "Akcija" and text "Sveiki" give "&Subject=Akcija&body=Sveiki%0A". An
    // empty subject is left out altogether.
    const QString gals = (tema.isEmpty() ? QString() : QStringLiteral("&Subject=") + epastaKodet(tema)) +
                         QStringLiteral("&body=") + epastaKodet(teksts + QLatin1Char('\n'));
    QStringList saites;
    QString saraksts; // as stored, for the batch size
    QString kodets;
    // Closes the current batch as one link and empties both lists for the next. It needs at least
    // one collected address, which both callers make sure of by the length test. The addresses go
    // into bcc, so recipients do not see each other.
    auto atvert = [&] {
        kodets.chop(1); // the last ";"
        saites << QStringLiteral("mailto:?bcc=") + kodets + gals;
        saraksts.clear();
        kodets.clear();
    };
    for (; !q.eof(); q.next()) {
        // Column 0 is the client's name, used only for ordering; the addresses start at 1, one
        // column or five depending on the query.
        for (int i = 1; i < q.fieldCount(); ++i) {
            const QString a = q.field(i).asString();
            if (a.isEmpty()) continue;
            saraksts += a + QLatin1Char(';');
            // "@" and ";" stay readable, the rest of the address is encoded.
            kodets += epastaKodet(a, "@;") + QLatin1Char(';');
        }
        // Tested after a whole row, so the addresses of one row stay in the same link and a batch
        // may run past the limit: 1490 characters plus a row of 31 close it at 1521. The length
        // counts the addresses before encoding.
        if (saraksts.size() >= 1501) atvert();
    }
    // The last, shorter batch. Any address with its ";" has at least two characters, so without
    // recipients no link is made.
    if (saraksts.size() > 1) atvert();
    return saites;
}

TE_MailSend::TE_MailSend(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("E_MailSend")), Sesija(dati) {
    setWindowTitle(QStringLiteral("E-mail izsūtīšana"));
    shSubject = new QLineEdit;
    RichEdit1 = new QPlainTextEdit;
    chkSubScribe = new QCheckBox(QStringLiteral("Sūtīt \"Jaunumu\" klientiem"));
    btAtlase = new QPushButton(QStringLiteral("Atlase"));
    btReadFromFile = new QPushButton(QStringLiteral("Ielasīt no faila"));
    btSave = new QPushButton(QStringLiteral("Saglabāt"));
    btSend = new QPushButton(QStringLiteral("Sūtīt"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"));
    connect(btAtlase, &QPushButton::clicked, this, [this] { Atlase(); });
    connect(btReadFromFile, &QPushButton::clicked, this, [this] { IelasitNoFaila(); });
    connect(btSave, &QPushButton::clicked, this, [this] { SaglabatFaila(); });
    connect(btSend, &QPushButton::clicked, this, [this] { Sutit(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("E-mail subject :"), shSubject);
    auto* pogas = new QHBoxLayout;
    for (QPushButton* b : {btAtlase, btReadFromFile, btSave, btSend})
        pogas->addWidget(b);
    pogas->addWidget(chkSubScribe);
    pogas->addStretch();
    pogas->addWidget(btClose);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(RichEdit1, 1);
    l->addLayout(pogas);
    resize(700, 480);
}

void TE_MailSend::created() {
    TranslateForm(this);
    UzstaditFontu(this);
}

void TE_MailSend::activated() {
    RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
}

void TE_MailSend::Atlase() {
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // All pages are hidden first and the two wanted ones shown after; the other way round they
    // would be hidden again.
    a->PaslepptVisasLapas();
    a->RaditLapu(a->Klienti);
    a->RaditLapu(a->KlientuGrupas);
    a->showModal(this);
}

void TE_MailSend::Sutit() {
    // The choices made in Atlase reach this method only through the dialog object, so both calls
    // have to be given the same one.
    const TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    const db::Condition klienti = a->KlientsIsnWhere, grupas = a->KlGrupaWhere;
    const QStringList saites = EpastaSaites(*Sesija.ZOVADE_DB, chkSubScribe->isChecked(), klienti, grupas,
                                            shSubject->text(), RichEdit1->toPlainText());
    // One link for each batch, so a long recipient list opens several messages with the same
    // subject and text.
    for (const QString& s : saites)
        proc::openLink(s);
}

void TE_MailSend::IelasitNoFaila() {
    const QString fails =
        ui::files().openFile(QStringLiteral("Atrodiet pievienojamo failu"), QStringLiteral("*.*|*.*"));
    // An empty name means the file choice was cancelled, and the text stays as it is.
    if (fails.isEmpty()) return;
    QFile f(fails);
    if (!f.open(QIODevice::ReadOnly)) throw core::Error(QStringLiteral("Nevar atvērt failu ") + fails);
    // The file is read as UTF-8 and replaces the whole text, not just a selection.
    RichEdit1->setPlainText(QString::fromUtf8(f.readAll()));
}

void TE_MailSend::SaglabatFaila() {
    const QString fails =
        ui::files().saveFile(QStringLiteral("Atrodiet pievienojamo failu"), QStringLiteral("*.*|*.*"));
    if (fails.isEmpty()) return;
    QFile f(fails);
    // Opening with Truncate empties an existing file before the text is written. The write is
    // tried only if the open succeeded, and either failure ends in the same error.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(RichEdit1->toPlainText().toUtf8()) < 0)
        throw core::Error(QStringLiteral("Nevar ierakstīt failu ") + fails);
}

QWidget* GetE_MailSend(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(epastaLogs, owner, dati);
}
