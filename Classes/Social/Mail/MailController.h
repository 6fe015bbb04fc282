/*
 * Declares the request methods, which run on mail events, and the handlers that take their
 * replies, together with the timer methods that poll for new counts.
 */
#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/Results/MailResults.h"

// Polls the mailbox, and fetches, claims and deletes mails.
class MailController : public Controller {
public:
    static constexpr auto NAME = "MailController";

    MailController();

private:
    void onMailCheckStart();
    void onMailCheckStop();
    // Run once by onMailCheckStart and then by the timer; onMailCheckStop ends the repeats by
    // naming this same method.
    void checkMail();

    void doGetMailAbstract();
    void doGetMailList();
    void doGetMailDetail(const std::string& id);
    void doGetMailAttach(const std::string& id);
    void doDeleteMail(const std::string& id);

    void onGetMailAbstractComplete(const GetMailAbstractResult& reply);
    void onGetMailListComplete(const GetMailListResult& reply);
    void onGetMailDetailComplete(const GetMailDetailResult& reply);
    void onGetMailAttachComplete(const GetMailAttachResult& reply);
    void onDeleteMailComplete(const DeleteMailResult& reply);
};
