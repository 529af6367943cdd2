#pragma once
#include "platform/core/Clock.h"
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}
struct Lietotajs;

// What the Equinox export needs of the warehouse exchange and of the e-mail and exchange library: the
// partner and article elements and the sending of one document (saved, then put by FTP). The program
// registers its implementation; tests record what is sent.
class EquinoxSaskarne {
public:
    virtual ~EquinoxSaskarne() = default;
    // The lines of one partner element (kind 2 = client) and of one article element, ready to insert.
    virtual QStringList PartneriXML(db::Connection& c, int veids, int atslega) = 0;
    virtual QStringList ArtikuliXML(db::Connection& c, int prece) = 0;
    // Saves and sends the lines as `fails`; empty when sent, else the reason.
    virtual QString SendVisionFile(const QStringList& rindas, const QString& fails) = 0;
    // The namespace the messages' root carries, as the warehouse exchange keeps it.
    virtual QString Xmlns() { return {}; }
};

// The warehouse exchange the program set at start-up; null (none, or a program without it) keeps the
// order register's Equinox command off. Not owned.
void IestatitEquinoxSaskarni(EquinoxSaskarne* s);
EquinoxSaskarne* IestatitaEquinoxSaskarne();

// Sends the order to the Equinox warehouse: "partners.XML" (the client of an order to a supplier or from
// a buyer), "articles.XML" (each goods item once) and, for kinds 1 to 3, the inbound, outbound or internal
// move order as prefix + yyyyMMdd_HHmmsszzz + "_" + order key + ".xml", root `vision` in namespace
// `xmlns`, one element a line indented by tabs, texts escaped. The order is marked sent (FTP_STATUSS 1,
// FTP_DATUMS `laiks`) in one committed unit only when every file went out. An order without lines sends
// nothing. Returns empty when sent, else the message for the user.
// The sent mark is the warehouse exchange's: a user it refuses is refused before anything is sent.
QString PasutijumsUzEquinox(db::Connection& c, const Lietotajs& l, int pasutijums, EquinoxSaskarne& saskarne,
                            const QString& xmlns, const QDateTime& laiks = core::now());
