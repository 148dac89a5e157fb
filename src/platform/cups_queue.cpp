/*
 * Turns what CUPS reports about a printer queue into a message for the user: Queue_Refusal asks
 * before a job is sent, and Job_Refusal reads CUPS's last error on this thread after sending. An
 * empty string means nothing refused.
 */
#include "platform/cups_queue.h"

#include <cups/cups.h>

#include <memory>
#include <string_view>

namespace tarvelo {

namespace {

std::string Not_Accepting(const std::string& queue) { return "プリンタ「" + queue + "」は印刷を受け付けていません。"; }

}  // namespace

std::string Queue_Refusal(const std::string& queue) {
    // The queue is split at its first slash, so "office/draft" asks for name "office" and instance
    // "draft"; with no slash, no instance is passed.
    const std::size_t slash = queue.find('/');
    const std::string name = queue.substr(0, slash);
    const std::string instance = slash == std::string::npos ? std::string() : queue.substr(slash + 1);
    cups_dest_t* found = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
    if (!found) return {};
    // Frees the destination on every return below.
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(found, [](cups_dest_t* d) { cupsFreeDests(1, d); });
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // Only an explicit "false" refuses; a missing option counts as accepting.
    if (accepting && std::string_view(accepting) == "false") return Not_Accepting(queue);
    return {};
}

std::string Job_Refusal(const std::string& queue) {
    const ipp_status_t status = cupsLastError();
    // Every status up to the last successful IPP status means the job reached the queue.
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) return Not_Accepting(queue);
    return "プリンタ「" + queue + "」へ印刷を送れませんでした。";
}

}  // namespace tarvelo
