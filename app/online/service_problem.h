// The words the user reads, and the line the log keeps, when a request to the Tarvo System got
// no usable answer (the service refusing is told by each window in its own words).

#pragma once

#include <QString>

namespace tarvo {

struct ServiceResult;

// For a result that is neither a success nor a refusal: the service can't be reached, or its
// answer can't be used. The text says what the user can do.
QString serviceProblemText(const ServiceResult& result);

// For a log-in that did not succeed: "Log in failed." when the service refused it, its own words
// when it refused a try too soon after failed log-ins, else as serviceProblemText().
QString logInProblemText(const ServiceResult& result);

// Logs that `operation` ("log-in", "account creation", ...) got no usable answer, or was refused
// with the service's code. Only the outcome is written, never a value of the request.
void logServiceProblem(const char* operation, const ServiceResult& result);

}  // namespace tarvo
