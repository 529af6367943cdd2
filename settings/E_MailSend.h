#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace db {
class Condition;
class Connection;
} // namespace db

// The mailto: links of a bulk e-mail: the clients' addresses as blind copies in batches of at
// least 1501 stored characters (the last takes the rest), the subject (left out when empty) and
// the body. Newsletter mode takes every subscribed client's newsletter address and no selection;
// otherwise every address of the structural units of the clients the two conditions let in
// (on N_KLIENT.ISN and ISKLGRUPA). Addresses, subject and body are percent-encoded as the mailto
// scheme wants, so a stored "&", "?", "%" or "#" adds no field; "@" and ";" stay.
QStringList EpastaSaites(db::Connection& c, bool jaunumi, const db::Condition& klienti,
                         const db::Condition& grupas, const QString& tema, const QString& teksts);

// The bulk e-mail window: it sends nothing itself; each link opens a new message in the
// workstation's e-mail program.
class TE_MailSend : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TE_MailSend(QWidget* owner, TMainFormDati& dati);
    void Sutit();
    void Atlase();
    void IelasitNoFaila();
    void SaglabatFaila();

    QLineEdit* shSubject = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    QCheckBox* chkSubScribe = nullptr;
    QPushButton *btAtlase = nullptr, *btReadFromFile = nullptr, *btSave = nullptr, *btSend = nullptr,
                *btClose = nullptr;

protected:
    void created() override;
    void activated() override;
};

QWidget* GetE_MailSend(QWidget* owner, TMainFormDati& dati);
