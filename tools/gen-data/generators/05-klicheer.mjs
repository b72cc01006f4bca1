// Templates for new documents, one per standard file type (Program/Klicheer/kliche<ext>).
// The HTML templates declare UTF-8 and are written as UTF-8 with a byte-order mark, so a document
// made from them is saved in the encoding its meta line names.
const html = [
  '<!DOCTYPE html>',
  '<html lang="da">',
  '<head>',
  '<meta charset="utf-8">',
  '<meta name="viewport" content="width=device-width, initial-scale=1">',
  '<title>Ny side</title>',
  '<link rel="stylesheet" href="Design og funktioner/design.css">',
  '</head>',
  '<body>',
  '<h1>Overskrift</h1>',
  '<p>Skriv teksten her.</p>',
  '</body>',
  '</html>',
];

const templates = {
  '.html': { lines: html, enc: 'utf8bom' },
  '.asp': {
    lines: [
      '<%@ LANGUAGE="VBSCRIPT" CODEPAGE="65001" %>',
      '<% Option Explicit %>',
      '<!DOCTYPE html>',
      '<html lang="da">',
      '<head>',
      '<meta charset="utf-8">',
      '<title>Ny ASP-side</title>',
      '</head>',
      '<body>',
      '<h1><% Response.Write "Hej fra ASP" %></h1>',
      '</body>',
      '</html>',
    ],
    enc: 'utf8bom',
  },
  '.inc': { lines: ['<%', "' Fælles kode der indsættes med <!--#include file=\"...\"-->", '%>'], enc: 'cp1252' },
  '.asa': {
    lines: [
      '<script language="VBScript" runat="Server">',
      'Sub Application_OnStart',
      'End Sub',
      '',
      'Sub Application_OnEnd',
      'End Sub',
      '',
      'Sub Session_OnStart',
      'End Sub',
      '',
      'Sub Session_OnEnd',
      'End Sub',
      '</script>',
    ],
    enc: 'cp1252',
  },
  '.css': { lines: ['body {', '  margin: 0;', '  font-family: Verdana, sans-serif;', '}'], enc: 'cp1252' },
  '.js': { lines: ['"use strict";', '', "document.addEventListener('DOMContentLoaded', function () {", '});'], enc: 'cp1252' },
  '.vbs': { lines: ['Option Explicit', '', 'Dim besked', 'besked = "Hej verden"', 'WScript.Echo besked'], enc: 'cp1252' },
  '.wsf': {
    lines: [
      '<?xml version="1.0" encoding="windows-1252"?>',
      '<package>',
      '<job id="Job1">',
      '<script language="VBScript">',
      '<![CDATA[',
      'WScript.Echo "Hej verden"',
      ']]>',
      '</script>',
      '</job>',
      '</package>',
    ],
    enc: 'cp1252',
  },
  '.bat': { lines: ['@echo off', 'rem Nyt batchprogram', 'echo Hej verden', 'pause'], enc: 'cp1252' },
  '.ps1': { lines: ['# Nyt PowerShell-script', 'Write-Host "Hej verden"'], enc: 'cp1252' },
  '.rtf': {
    lines: ['{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}', '\\f0\\fs24 Skriv teksten her.\\par', '}'],
    enc: 'cp1252',
  },
  '.txt': { lines: [], enc: 'cp1252' },
};

export async function generate(out) {
  for (const [ext, { lines, enc }] of Object.entries(templates)) out.write(`Klicheer/kliche${ext}`, lines, enc);
}
