<%@ LANGUAGE="VBSCRIPT" CODEPAGE="65001" %>
<% Option Explicit %>
<!DOCTYPE html>
<html lang="da">
<head>
<meta charset="utf-8">
<title>Ny ASP-side</title>
</head>
<body>
<h1><% Response.Write "Hej fra ASP" %></h1>
</body>
</html>
